/*
 * Turns JSON text into a tree of values and back, and answers look-ups and edits on that tree.
 * Parsing sends the library's events to a handler that builds the tree through a stack of open
 * containers; writing walks the finished tree recursively. Scalars of every kind are held as text
 * and converted only when asked for. Elements and members live in linked lists, so the pointers on
 * the stack and the references handed to callers survive later additions.
 */
#include "Json.h"

#include <fmt/core.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

#include "Lists.h"

namespace server {
namespace {

// One shared null for look-ups that find nothing. It is static so that the returned reference
// outlives the call, which lets look-ups be chained through missing members.
const Json& nothing() {
    static const Json value;
    return value;
}

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one: overlong forms, surrogates and
// code points beyond U+10FFFF are not.
std::size_t sequenceAt(std::string_view text) {
    // The text must not be empty, since its first byte is read at once; both callers stop at the
    // end before calling.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and F5 and above only code points that are too
    // large. 80 to BF continue a sequence and cannot start one.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
    }
    // The second byte's range is narrower after these leads.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90) ||
        (lead == 0xF4 && byte(1) > 0x8F)) {
        // Examples: E0 80 80 is an overlong U+0000, ED A0 80 the surrogate U+D800, and F4 90 80 80
        // would be U+110000.
        return 0;
    }
    return length;
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceAt(text.substr(at));
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// A bad byte is replaced alone and reading resumes at the next one, so a sequence cut short after
// two of its three bytes, such as E2 82, becomes two replacement characters.
std::string asUtf8(std::string_view text) {
    std::string valid;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceAt(text.substr(at));
        valid += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(at, length);
        at += std::max<std::size_t>(length, 1);
    }
    return valid;
}

}  // namespace

// Receives the parser's events in document order. A handler that returns false makes the parser
// stop with an error.
class Json::Reader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Reader> {
public:
    using Size = rapidjson::SizeType;

    bool Null() { return add({}); }
    bool Bool(bool value) { return add(value); }
    bool RawNumber(const char* text, Size length, bool) { return add(Json(Kind::Number, {text, length})); }
    bool String(const char* text, Size length, bool) { return add(Json(Kind::Text, {text, length})); }
    bool StartObject() { return open(object()); }
    bool StartArray() { return open(array()); }
    bool EndObject(Size) { return close(); }
    bool EndArray(Size) { return close(); }
    bool Key(const char* text, Size length, bool) {
        // Kept until the value's event comes. Keys of a nested object may overwrite it, because
        // the container was already stored under its name when it opened.
        m_name.assign(text, length);
        return true;
    }

    Json root;

private:
    // The 65th nested container makes open() return false, and the whole parse fails.
    static constexpr std::size_t kDeepest = 64;  // copying, writing and destroying all recurse

    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns the stored one, so that open() can point at it.
    Json& place(Json value) {
        if (m_open.empty()) return root = std::move(value);
        Json& parent = *m_open.back();
        if (parent.isArray()) return parent.push(std::move(value));
        parent.m_members.push_back({m_name, std::move(value)});
        return parent.m_members.back().value;
    }
    bool add(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        m_open.push_back(&place(std::move(container)));
        return m_open.size() <= kDeepest;
    }
    bool close() {
        m_open.pop_back();
        return true;
    }

    // The open containers, innermost last; they point into the tree below `root`.
    std::vector<Json*> m_open;
    std::string m_name;
};

class Json::Writer {
public:
    void write(const Json& value) {
        switch (value.m_kind) {
            case Kind::Null: m_writer.Null(); break;
            case Kind::Boolean:
            case Kind::Number:
                // Goes out as it is held, without quotes, so a parsed 1.50 is written as 1.50
                // again.
                m_writer.RawValue(value.m_text.data(), value.m_text.size(), rapidjson::kNumberType);
                break;
            case Kind::Text: writeText(value.m_text); break;
            case Kind::Array: writeArray(value); break;
            case Kind::Object: writeObject(value); break;
        }
    }

    std::string text() const { return {m_buffer.GetString(), m_buffer.GetSize()}; }

private:
    void writeText(const std::string& text) {
        // The reference keeps the temporary string alive until the end of the function.
        const std::string& valid = isUtf8(text) ? text : asUtf8(text);
        m_writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    }
    void writeArray(const Json& array) {
        m_writer.StartArray();
        // Null elements are written, unlike null members, so that the others keep their index.
        for (const Json& element : array) write(element);
        m_writer.EndArray();
    }
    void writeObject(const Json& object) {
        m_writer.StartObject();
        for (const auto& [name, value] : object.m_members) {
            if (value.isNull()) continue;
            writeText(name);
            write(value);
        }
        m_writer.EndObject();
    }

    rapidjson::StringBuffer m_buffer;
    // Declared after the buffer, which must exist when the writer is built on it.
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

Json::Json() = default;
Json::Json(bool value) : Json(Kind::Boolean, value ? "true" : "false") {}
Json::Json(double value) : Json(Kind::Number, fmt::format("{}", value)) {}
Json::Json(const char* text) : Json(Kind::Text, text) {}
Json::Json(std::string text) : Json(Kind::Text, std::move(text)) {}
Json::Json(std::string_view text) : Json(Kind::Text, std::string(text)) {}
Json::Json(std::initializer_list<Member> members) : m_kind(Kind::Object), m_members(members) {}
Json::Json(Kind kind, std::string text) : m_kind(kind), m_text(std::move(text)) {}
Json::Json(const Json&) = default;
// The value moved from keeps its kind, though its lists are emptied.
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the operand by value means it is complete before anything here changes, so a value can be
// assigned a part of itself. The old contents go with `other`.
Json& Json::operator=(Json other) noexcept {
    m_kind = other.m_kind;
    m_text.swap(other.m_text);
    m_elements.swap(other.m_elements);
    m_members.swap(other.m_members);
    return *this;
}

Json Json::object() {
    return Json(Kind::Object, "");
}

Json Json::array(std::list<Json> elements) {
    Json array(Kind::Array, "");
    array.m_elements = std::move(elements);
    return array;
}

std::optional<Json> Json::parse(std::string_view text) {
    Reader reader;
    rapidjson::MemoryStream stream(text.data(), text.size());
    // Empty input and anything but white space after the root are errors too. Bytes that are not
    // UTF-8 pass, as no flag asks for validation; nameOfNonUtf8() finds them.
    if (rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, reader).IsError()) return {};
    // A member is not moved out by itself; without the move the whole tree would be copied.
    return std::move(reader.root);
}

std::string Json::write() const {
    Writer writer;
    writer.write(*this);
    return writer.text();
}

int Json::toInt() const {
    using Limits = std::numeric_limits<int>;
    // The range is symmetric, so the result can be negated without overflow: 3000000000 gives
    // 2147483647, and its negative gives -2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(), -Limits::max(), Limits::max()));
}

std::int64_t Json::toInt64() const {
    // The kind is not looked at, so the text "true" gives 1 just as the boolean does.
    return m_text == "true" ? 1 : toNumber(m_text);
}

std::optional<std::int64_t> Json::toWhole() const {
    if (m_kind != Kind::Number && m_kind != Kind::Text) return {};
    std::int64_t number = 0;
    const char* end = m_text.data() + m_text.size();
    const auto [stop, error] = std::from_chars(m_text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12a" and "1.5" leave a rest and
    // give none. A number beyond 64 bits sets the error.
    if (m_text.empty() || error != std::errc() || stop != end) return {};
    return number;
}

std::optional<std::string> Json::nameOfNonUtf8() const {
    // An empty name says that the bad text has no member's name yet; the nearest enclosing member
    // fills in its own below. In {"a": ["ok", bad]} the answer is "a".
    if (m_kind == Kind::Text && !isUtf8(m_text)) return "";
    for (const Json& element : m_elements) {
        if (std::optional<std::string> name = element.nameOfNonUtf8()) return name;
    }
    for (const auto& [name, value] : m_members) {
        if (!isUtf8(name)) return asUtf8(name);
        if (std::optional<std::string> inner = value.nameOfNonUtf8()) return inner->empty() ? name : *inner;
    }
    return {};
}

Json& Json::operator+=(std::int64_t amount) {
    // The result is a number whatever stood here before; a missing member counts as 0.
    return *this = toInt64() + amount;
}

const Json& Json::operator[](std::string_view name) const {
    const auto found = std::ranges::find(m_members, name, &Member::name);
    return found == m_members.end() ? nothing() : found->value;
}

Json& Json::operator[](std::string_view name) {
    // Whatever the value held before, text or elements, is dropped here.
    if (!isObject()) *this = object();
    const auto found = std::ranges::find(m_members, name, &Member::name);
    if (found != m_members.end()) return found->value;
    // A missing name is added as null, which has(), size() and write() treat as absent.
    m_members.push_back({std::string(name), {}});
    return m_members.back().value;
}

void Json::remove(std::string_view name) {
    // Takes out all members of that name; otherwise a later duplicate would come to light in
    // look-ups.
    m_members.remove_if([name](const Member& member) { return member.name == name; });
}

void Json::merge(const Json& other) {
    for (const auto& [name, value] : other.m_members) {
        // A null in `other` leaves the present member alone. Nested objects are replaced whole:
        // {"a": {"x": 1}} merged with {"a": {"y": 2}} keeps no "x".
        if (!value.isNull()) (*this)[name] = value;
    }
}

void Json::changeTexts(const std::function<void(std::string&)>& change) {
    if (m_kind == Kind::Text) change(m_text);
    for (Json& element : m_elements) element.changeTexts(change);
    for (Member& member : m_members) {
        // Renaming may leave two members with one name; they are not joined.
        change(member.name);
        member.value.changeTexts(change);
    }
}

Json& Json::push(Json element) {
    if (!isArray()) *this = array();
    return m_elements.emplace_back(std::move(element));
}

const Json& Json::at(std::size_t index) const {
    return index < m_elements.size() ? *std::next(m_elements.begin(), static_cast<std::ptrdiff_t>(index)) : nothing();
}

Json* Json::find(std::string_view name, std::int64_t value) {
    // The const view selects the other overload, without which this would call itself forever.
    // Dropping const again is allowed because this object is not const here.
    return const_cast<Json*>(std::as_const(*this).find(name, value));
}

const Json* Json::find(std::string_view name, std::int64_t value) const {
    for (const Json& element : m_elements) {
        // Without the check for the member, a search for 0 would match elements that lack it,
        // since missing reads as 0.
        if (element.has(name) && element[name].toInt64() == value) return &element;
    }
    return nullptr;
}

void Json::removeIf(const std::function<bool(const Json&)>& test) {
    m_elements.remove_if(test);
}

std::size_t Json::size() const {
    if (isArray()) return m_elements.size();
    // Scalars have no members and count as 0, so empty() is true even for a text with characters
    // in it.
    return static_cast<std::size_t>(
        std::ranges::count_if(m_members, [](const Member& member) { return !member.value.isNull(); }));
}

}  // namespace server
