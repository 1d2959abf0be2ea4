#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A java.util.ArrayList of plain records whose text properties go through getName() and setName(String).
struct JavaBeanList {
    std::string beanClass;
    std::vector<std::string> properties;         // capitalised as in the accessors: "Userid"
    std::vector<std::vector<std::string>> rows;  // one text a property

    bool operator==(const JavaBeanList&) const = default;
};

// Everything that crosses to Java or comes back; the empty alternative is `void`.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaBeanList>;

// One call, complete enough for a backend to look the method up and make it.
struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<JavaValue> arguments;
    bool onInstance = false;  // made on what the class's static getInstance() returns
};

// Whoever answers the calls: a virtual machine (JniBackend) or a table of functions (JavaTable).
class JavaBackend {
public:
    virtual ~JavaBackend() = default;

    // None when the class or the method does not exist, or the method threw.
    virtual std::optional<JavaValue> invoke(const JavaCall& call) = 0;
};

// Calls into the app's Java side. The signature follows from the C++ types, so it cannot disagree with the
// arguments. Nothing is cached, and a missing method is a normal answer. Main loop only.
//
//     Java::call("com/example/Shop", "buy", productId, 2);                  // "(Ljava/lang/String;I)V"
//     Java::ask<bool>("com/example/Shop", "isOpen").value_or(false);        // "()Z"
class Java {
public:
    // The backend is borrowed, and belongs to the process: it outlives a restart of the app. Without one, every
    // method is missing.
    static void setBackend(JavaBackend* backend);

    // Calls a static void method and says whether it was there.
    template <class... Args>
    static bool call(std::string_view classPath, std::string_view method, const Args&... args) {
        return invoke(describe<void>(classPath, method, args...)).has_value();
    }

    // Calls a static method that returns a bool, an int, a float or a std::string.
    template <class Result, class... Args>
    static std::optional<Result> ask(std::string_view classPath, std::string_view method, const Args&... args) {
        const std::optional<JavaValue> answer = invoke(describe<Result>(classPath, method, args...));
        if (!answer || !std::holds_alternative<Result>(*answer)) return std::nullopt;
        return std::get<Result>(*answer);
    }

    // Calls a void method on the object that the class's static getInstance() returns.
    template <class... Args>
    static bool callOnInstance(std::string_view classPath, std::string_view method, const Args&... args) {
        JavaCall call = describe<void>(classPath, method, args...);
        call.onInstance = true;
        return invoke(call).has_value();
    }

    template <class Result, class... Args>
    static std::string signature() {
        std::string text = "(";
        ((text += descriptor<Args>()), ...);
        return text + ')' + descriptor<Result>();
    }

private:
    static std::optional<JavaValue> invoke(const JavaCall& call);

    template <class Result, class... Args>
    static JavaCall describe(std::string_view classPath, std::string_view method, const Args&... args) {
        JavaCall call{std::string(classPath), std::string(method), signature<Result, Args...>()};
        (call.arguments.emplace_back(args), ...);
        return call;
    }

    template <class T>
    static constexpr const char* descriptor() {
        if constexpr (std::is_void_v<T>) {
            return "V";
        } else if constexpr (std::is_same_v<T, bool>) {
            return "Z";
        } else if constexpr (std::is_same_v<T, int>) {
            return "I";
        } else if constexpr (std::is_same_v<T, float>) {
            return "F";
        } else if constexpr (std::is_same_v<T, JavaBeanList>) {
            return "Ljava/util/ArrayList;";
        } else {
            static_assert(std::is_convertible_v<T, std::string>, "this type cannot cross to Java");
            return "Ljava/lang/String;";
        }
    }
};

}  // namespace engine
