#pragma once

#include <jni.h>

#include "Java/Java.h"

// Conversions between Java's values and ours, for the JNI backend and the native entry points. None of them leaves an
// exception pending or a local reference behind, other than the one it returns.
namespace engine::jni {

// Frees every local reference made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
    bool m_pushed;
};

// Drops the pending exception, and says whether there was one.
bool clearException(JNIEnv* env);

// Null when there is no such class or method; a null class has no methods.
jclass findClass(JNIEnv* env, const std::string& path);
jmethodID findMethod(JNIEnv* env, jclass type, const std::string& name, const std::string& signature);
jmethodID findStaticMethod(JNIEnv* env, jclass type, const std::string& name, const std::string& signature);

// Texts cross as UTF-16, since JNI's own "UTF" functions use a modified encoding that mangles emoji. A null string
// reads as empty, a lone surrogate as U+FFFD; bytes that are not UTF-8 are dropped.
std::string toText(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, std::string_view text);

// A null list has no rows, null elements are left out, and a missing getter reads as empty.
JavaBeanList toBeanList(JNIEnv* env, jobject list, std::string beanClass, std::vector<std::string> properties);

// Null when the bean class or one of its setters is missing.
jobject toJava(JNIEnv* env, const JavaBeanList& beans);

}  // namespace engine::jni
