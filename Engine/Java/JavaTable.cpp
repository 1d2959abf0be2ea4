#include "Java/JavaTable.h"

namespace engine {
namespace {

std::string qualifiedName(std::string_view classPath, std::string_view method) {
    return std::string(classPath).append(".").append(method);
}

}  // namespace

void JavaTable::defineText(std::string_view classPath, std::string_view method, std::string answer) {
    define(classPath, method, [answer = std::move(answer)] { return answer; });
}

void JavaTable::remove(std::string_view classPath, std::string_view method) {
    m_methods.erase(qualifiedName(classPath, method));
}

std::optional<JavaValue> JavaTable::invoke(const JavaCall& call) {
    if (m_listener) m_listener(call);

    const auto overloads = m_methods.find(qualifiedName(call.classPath, call.method));
    if (overloads == m_methods.end()) return std::nullopt;
    const auto found = overloads->second.find(call.signature);
    if (found == overloads->second.end()) return std::nullopt;

    const Body body = found->second;  // a copy: the method may redefine itself
    return body(call.arguments);
}

void JavaTable::add(std::string_view classPath, std::string_view method, std::string signature, Body body) {
    m_methods[qualifiedName(classPath, method)][std::move(signature)] = std::move(body);
}

}  // namespace engine
