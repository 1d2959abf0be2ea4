#include "Java/Java.h"

namespace engine {
namespace {

JavaBackend* currentBackend = nullptr;

}  // namespace

void Java::setBackend(JavaBackend* backend) {
    currentBackend = backend;
}

std::optional<JavaValue> Java::invoke(const JavaCall& call) {
    return currentBackend ? currentBackend->invoke(call) : std::nullopt;
}

}  // namespace engine
