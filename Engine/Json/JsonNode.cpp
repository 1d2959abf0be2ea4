#include "Json/JsonNode.h"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cmath>

#include "Core/Parse.h"

namespace engine {

namespace {

// Whoever walks the tree recurses, so a document cannot be allowed to nest without limit.
constexpr std::size_t kMaxDepth = 128;

const JsonNode kNull;

}  // namespace

// Receives the reader's events.
class JsonNode::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    JsonNode takeRoot() { return std::move(m_open.front().m_children.front()); }

    bool Null() { return place({}); }
    bool Bool(bool value) { return place(boolean(value)); }
    bool RawNumber(const char* text, std::size_t size, bool) { return place({Kind::Number, {text, size}}); }
    bool String(const char* text, std::size_t size, bool) { return place(string({text, size})); }
    bool Key(const char* text, std::size_t size, bool) {
        m_key.assign(text, size);
        return true;
    }
    bool StartObject() { return open(object()); }
    bool StartArray() { return open(array()); }
    bool EndObject(std::size_t) { return close(); }
    bool EndArray(std::size_t) { return close(); }

private:
    bool place(JsonNode value) {
        m_open.back().add(std::exchange(m_key, {}), std::move(value));
        return true;
    }

    bool open(JsonNode container) {
        container.m_name = std::exchange(m_key, {});
        m_open.push_back(std::move(container));
        return m_open.size() <= kMaxDepth;
    }

    bool close() {
        JsonNode container = std::move(m_open.back());
        m_open.pop_back();
        m_open.back().m_children.push_back(std::move(container));
        return true;
    }

    std::vector<JsonNode> m_open{array()};
    std::string m_key;
};

JsonNode JsonNode::integer(std::int64_t value) {
    return {Kind::Number, std::to_string(value)};
}

JsonNode JsonNode::real(double value) {
    return {Kind::Number, std::isfinite(value) ? fmt::format("{}", value) : "0"};
}

std::optional<JsonNode> JsonNode::parse(std::string_view document, std::string* error) {
    rapidjson::MemoryStream stream(document.data(), document.size());
    Builder builder;
    const auto result = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
    if (result) return builder.takeRoot();
    if (error) *error = fmt::format("{} (byte {})", rapidjson::GetParseError_En(result.Code()), result.Offset());
    return {};
}

float JsonNode::number(float fallback) const {
    return m_kind == Kind::Number ? toFloat(m_text) : fallback;
}

const JsonNode& JsonNode::operator[](std::string_view name) const {
    for (const JsonNode& child : m_children) {
        if (child.m_name == name) return child;
    }
    return kNull;
}

const JsonNode& JsonNode::at(std::size_t index) const {
    return index < m_children.size() ? m_children[index] : kNull;
}

void JsonNode::add(std::string name, JsonNode value) {
    value.m_name = isObject() ? std::move(name) : "";
    m_children.push_back(std::move(value));
}

std::string JsonNode::escapeMinimally(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\') escaped += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            escaped += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string JsonNode::write(Escape escape) const {
    std::string out;
    writeTo(out, escape);
    return out;
}

void JsonNode::writeTo(std::string& out, Escape escape) const {
    if (!isObject() && !isArray()) {
        out += m_kind == Kind::String ? '"' + escape(m_text) + '"' : m_text;
        return;
    }
    out += isObject() ? '{' : '[';
    for (const JsonNode& child : m_children) {
        if (&child != m_children.data()) out += ',';
        if (isObject()) out += '"' + escape(child.m_name) + "\":";
        child.writeTo(out, escape);
    }
    out += isObject() ? '}' : ']';
}

}  // namespace engine
