#include "Java/JniConvert.h"

#include "Text/Utf8.h"

namespace engine::jni {
namespace {

constexpr char kArrayList[] = "java/util/ArrayList";
constexpr jint kFrameCapacity = 16;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

bool isSurrogate(char32_t unit, char32_t range) {
    return unit >= range && unit < range + 0x400;
}

std::string readProperty(JNIEnv* env, jobject bean, jmethodID getter) {
    if (!getter) return {};
    const jobject text = env->CallObjectMethod(bean, getter);
    return clearException(env) ? std::string() : toText(env, static_cast<jstring>(text));
}

bool appendBeans(JNIEnv* env, jobject list, jmethodID add, const JavaBeanList& beans) {
    const LocalFrame frame(env);
    const jclass beanClass = findClass(env, beans.beanClass);
    const jmethodID construct = findMethod(env, beanClass, "<init>", "()V");
    if (!construct) return false;

    for (const std::vector<std::string>& row : beans.rows) {
        const LocalFrame rowFrame(env);
        const jobject bean = env->NewObject(beanClass, construct);
        if (clearException(env)) return false;
        for (std::size_t i = 0; i < beans.properties.size() && i < row.size(); ++i) {
            const jmethodID setter = findMethod(env, beanClass, "set" + beans.properties[i], "(Ljava/lang/String;)V");
            if (!setter) return false;
            env->CallVoidMethod(bean, setter, toJava(env, row[i]));
            if (clearException(env)) return false;
        }
        env->CallBooleanMethod(list, add, bean);
        if (clearException(env)) return false;
    }
    return true;
}

}  // namespace

LocalFrame::LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {
    clearException(env);
}

LocalFrame::~LocalFrame() {
    if (m_pushed) m_env->PopLocalFrame(nullptr);
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jclass findClass(JNIEnv* env, const std::string& path) {
    const jclass type = env->FindClass(path.c_str());
    return clearException(env) ? nullptr : type;
}

jmethodID findMethod(JNIEnv* env, jclass type, const std::string& name, const std::string& signature) {
    if (!type) return nullptr;
    const jmethodID method = env->GetMethodID(type, name.c_str(), signature.c_str());
    return clearException(env) ? nullptr : method;
}

jmethodID findStaticMethod(JNIEnv* env, jclass type, const std::string& name, const std::string& signature) {
    if (!type) return nullptr;
    const jmethodID method = env->GetStaticMethodID(type, name.c_str(), signature.c_str());
    return clearException(env) ? nullptr : method;
}

std::string toText(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
    if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (isSurrogate(character, kHighSurrogates) && i + 1 < units.size() &&
            isSurrogate(units[i + 1], kLowSurrogates)) {
            character = kFirstSupplementary + ((character - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates);
        } else if (isSurrogate(character, kHighSurrogates) || isSurrogate(character, kLowSurrogates)) {
            character = kReplacement;
        }
        characters += character;
    }
    return utf8::encode(characters);
}

jstring toJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t character : utf8::decode(text)) {
        if (character < kFirstSupplementary) {
            units.push_back(static_cast<jchar>(character));
        } else {
            units.push_back(static_cast<jchar>(kHighSurrogates + ((character - kFirstSupplementary) >> 10)));
            units.push_back(static_cast<jchar>(kLowSurrogates + (character & 0x3FF)));
        }
    }
    const jstring result = env->NewString(units.data(), static_cast<jsize>(units.size()));
    return clearException(env) ? nullptr : result;
}

JavaBeanList toBeanList(JNIEnv* env, jobject list, std::string beanClass, std::vector<std::string> properties) {
    JavaBeanList beans{std::move(beanClass), std::move(properties), {}};
    const LocalFrame frame(env);
    const jclass listType = findClass(env, kArrayList);
    const jmethodID size = findMethod(env, listType, "size", "()I");
    const jmethodID get = findMethod(env, listType, "get", "(I)Ljava/lang/Object;");
    const jclass beanType = findClass(env, beans.beanClass);
    if (!list || !size || !get || !beanType) return beans;

    std::vector<jmethodID> getters;
    getters.reserve(beans.properties.size());
    for (const std::string& property : beans.properties) {
        getters.push_back(findMethod(env, beanType, "get" + property, "()Ljava/lang/String;"));
    }

    const jint count = env->CallIntMethod(list, size);
    if (clearException(env)) return beans;
    for (jint i = 0; i < count; ++i) {
        const LocalFrame rowFrame(env);
        const jobject bean = env->CallObjectMethod(list, get, i);
        if (clearException(env)) break;
        if (!bean || !env->IsInstanceOf(bean, beanType)) continue;
        std::vector<std::string>& row = beans.rows.emplace_back();
        for (const jmethodID getter : getters) row.push_back(readProperty(env, bean, getter));
    }
    return beans;
}

jobject toJava(JNIEnv* env, const JavaBeanList& beans) {
    const jclass listType = findClass(env, kArrayList);
    const jmethodID construct = findMethod(env, listType, "<init>", "()V");
    const jmethodID add = findMethod(env, listType, "add", "(Ljava/lang/Object;)Z");
    jobject list = construct && add ? env->NewObject(listType, construct) : nullptr;
    if (clearException(env)) list = nullptr;
    env->DeleteLocalRef(listType);

    if (list && !appendBeans(env, list, add, beans)) {
        env->DeleteLocalRef(list);
        return nullptr;
    }
    return list;
}

}  // namespace engine::jni
