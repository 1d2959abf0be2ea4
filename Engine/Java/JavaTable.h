#pragma once

#include <functional>
#include <map>

#include "Java/Java.h"

namespace engine {

// Answers in Java's place from a table of C++ functions, found as a virtual machine would find them: by class path,
// name and signature.
//
//     table.define("com/example/Shop", "isOpen", [] { return true; });
class JavaTable : public JavaBackend {
public:
    using Listener = std::function<void(const JavaCall&)>;

    // Adds a method, or replaces the one with the same signature, which follows from the function's types.
    template <class Function>
    void define(std::string_view classPath, std::string_view method, Function function) {
        defineTyped(classPath, method, std::function(std::move(function)));
    }

    // Adds a method without parameters that always gives the same answer.
    void defineText(std::string_view classPath, std::string_view method, std::string answer);

    // Takes away every overload of a method.
    void remove(std::string_view classPath, std::string_view method);

    // The listener hears of every call before it is made, whether or not the method exists.
    void setListener(Listener listener) { m_listener = std::move(listener); }

    std::optional<JavaValue> invoke(const JavaCall& call) override;

private:
    using Arguments = std::vector<JavaValue>;
    using Body = std::function<JavaValue(const Arguments&)>;

    template <class Result, class... Args>
    void defineTyped(std::string_view classPath, std::string_view method, std::function<Result(Args...)> function) {
        add(classPath, method, Java::signature<Result, std::decay_t<Args>...>(),
            [function = std::move(function)](const Arguments& arguments) {
                return unpack(function, arguments, std::index_sequence_for<Args...>());
            });
    }

    template <class Result, class... Args, std::size_t... I>
    static JavaValue unpack(const std::function<Result(Args...)>& function, [[maybe_unused]] const Arguments& arguments,
                            std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Args>>(arguments[I])...);
            return {};
        } else {
            return function(std::get<std::decay_t<Args>>(arguments[I])...);
        }
    }

    void add(std::string_view classPath, std::string_view method, std::string signature, Body body);

    std::map<std::string, std::map<std::string, Body>> m_methods;  // by "class.method", then by signature
    Listener m_listener;
};

}  // namespace engine
