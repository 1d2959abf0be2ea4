#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JSON tree that keeps what was written: the order of members, repeated names, and the digits of numbers.
class JsonNode {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    static JsonNode object() { return {Kind::Object, ""}; }
    static JsonNode array() { return {Kind::Array, ""}; }
    static JsonNode string(std::string text) { return {Kind::String, std::move(text)}; }
    static JsonNode boolean(bool value) { return {Kind::Boolean, value ? "true" : "false"}; }
    static JsonNode integer(std::int64_t value);
    static JsonNode real(double value);
    JsonNode() = default;

    // None for anything but one well-formed value; `error` then says why.
    static std::optional<JsonNode> parse(std::string_view document, std::string* error = nullptr);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isObject() const { return m_kind == Kind::Object; }
    bool isArray() const { return m_kind == Kind::Array; }
    // The member's name; empty for an array's element.
    const std::string& name() const { return m_name; }
    // A string's characters, a number's digits, "true", "false" or "null"; empty for an array or an object.
    const std::string& text() const { return m_text; }
    // The fallback is for anything but a number.
    float number(float fallback = 0) const;

    const std::vector<JsonNode>& children() const { return m_children; }
    // The first member of that name, or the element at that index; a null node when there is none.
    const JsonNode& operator[](std::string_view name) const;
    const JsonNode& at(std::size_t index) const;

    // Appends a member to an object, or an element to an array.
    void add(std::string name, JsonNode value);
    void add(JsonNode element) { add("", std::move(element)); }

    // Writes without white space. An Escape gives what stands between the quotes of a string.
    using Escape = std::string (*)(std::string_view text);
    static std::string escapeMinimally(std::string_view text);
    std::string write(Escape escape = escapeMinimally) const;

private:
    class Builder;

    JsonNode(Kind kind, std::string text) : m_kind(kind), m_text(std::move(text)) {}
    void writeTo(std::string& out, Escape escape) const;

    Kind m_kind = Kind::Null;
    std::string m_name;
    std::string m_text = "null";
    std::vector<JsonNode> m_children;
};

}  // namespace engine
