#include "Java/JniBackend.h"

#include "Core/Log.h"
#include "Java/JniConvert.h"

namespace engine {
namespace {

// None when an object could not be built.
std::optional<jvalue> convert(JNIEnv* env, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return jvalue{.z = static_cast<jboolean>(*flag)};
    if (const auto* integer = std::get_if<int>(&value)) return jvalue{.i = *integer};
    if (const auto* real = std::get_if<float>(&value)) return jvalue{.f = *real};

    jobject object = nullptr;
    if (const auto* text = std::get_if<std::string>(&value)) object = jni::toJava(env, *text);
    if (const auto* beans = std::get_if<JavaBeanList>(&value)) object = jni::toJava(env, *beans);
    if (!object) return std::nullopt;
    return jvalue{.l = object};
}

std::optional<JavaValue> callStatic(JNIEnv* env, jclass type, const JavaCall& call, const jvalue* arguments) {
    const jmethodID method = jni::findStaticMethod(env, type, call.method, call.signature);
    if (!method) return std::nullopt;

    switch (call.signature.back()) {
        case 'V': env->CallStaticVoidMethodA(type, method, arguments); return JavaValue();
        case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) == JNI_TRUE;
        case 'I': return env->CallStaticIntMethodA(type, method, arguments);
        case 'F': return env->CallStaticFloatMethodA(type, method, arguments);
        default: break;
    }
    const jobject text = env->CallStaticObjectMethodA(type, method, arguments);
    if (env->ExceptionCheck()) return std::nullopt;
    return jni::toText(env, static_cast<jstring>(text));
}

std::optional<JavaValue> callOnInstance(JNIEnv* env, jclass type, const JavaCall& call, const jvalue* arguments) {
    const jmethodID getInstance = jni::findStaticMethod(env, type, "getInstance", "()L" + call.classPath + ";");
    if (!getInstance) return std::nullopt;
    const jobject instance = env->CallStaticObjectMethod(type, getInstance);
    if (env->ExceptionCheck() || !instance) return std::nullopt;

    const jmethodID method = jni::findMethod(env, type, call.method, call.signature);
    if (!method) return std::nullopt;
    env->CallVoidMethodA(instance, method, arguments);
    return JavaValue();
}

}  // namespace

std::optional<JavaValue> JniBackend::invoke(const JavaCall& call) {
    JNIEnv* env = nullptr;
    if (m_machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return std::nullopt;

    const jni::LocalFrame frame(env);
    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        const std::optional<jvalue> converted = convert(env, argument);
        if (!converted) return std::nullopt;
        arguments.push_back(*converted);
    }

    const jclass type = jni::findClass(env, call.classPath);
    std::optional<JavaValue> answer =
        (call.onInstance ? callOnInstance : callStatic)(env, type, call, arguments.data());
    if (jni::clearException(env)) {
        logProblem("{}.{} threw an exception", call.classPath, call.method);
        return std::nullopt;
    }
    return answer;
}

}  // namespace engine
