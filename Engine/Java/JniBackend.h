#pragma once

#include <jni.h>

#include "Java/Java.h"

namespace engine {

// Makes the calls on a real Java virtual machine. The calling thread must be one of Java's, as the GL thread is.
class JniBackend : public JavaBackend {
public:
    explicit JniBackend(JavaVM* machine) : m_machine(machine) {}

    std::optional<JavaValue> invoke(const JavaCall& call) override;

private:
    JavaVM* m_machine;
};

}  // namespace engine
