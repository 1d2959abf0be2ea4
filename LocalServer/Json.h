#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// A JSON value that is forgiving to read: whatever is missing reads as null, 0 or "", and a number may be spelt as a
// text, as the game often does. Members keep their order, and a reference to one stays good until it is removed.
//
//     Json order = {{"dataid", 1}, {"order_input", "320001:2"}};
//     order["helped"] += 1;
//     document["orders"].push(order);
class Json {
public:
    struct Member;

    Json();
    Json(bool value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    template <std::integral Integer>
    Json(Integer value) : Json(Kind::Number, std::to_string(value)) {}
    Json(std::initializer_list<Member> members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json object();
    static Json array(std::list<Json> elements = {});

    // Numbers stay as they were written. Of two members with one name, look-ups find the first.
    static std::optional<Json> parse(std::string_view text);
    // Leaves out members that are null, so merely looking at one does not add it. What is not UTF-8 in a text is
    // written as U+FFFD, so that the result is always UTF-8.
    std::string write() const;
    // The name of the first member whose name or text, or any text within, is not UTF-8; none when all are.
    std::optional<std::string> nameOfNonUtf8() const;

    bool isNull() const { return m_kind == Kind::Null; }
    bool isObject() const { return m_kind == Kind::Object; }
    bool isArray() const { return m_kind == Kind::Array; }

    // Scalars. A boolean is 1 or 0, or "true" or "false".
    int toInt() const;
    std::int64_t toInt64() const;
    // A number or a text that is all digits, with a minus sign in front or none, and fits in 64 bits.
    std::optional<std::int64_t> toWhole() const;
    bool toBool() const { return toInt64() != 0; }
    const std::string& toText() const { return m_text; }
    Json& operator+=(std::int64_t amount);

    // Objects. Writing to a value of another kind turns it into an object.
    const Json& operator[](std::string_view name) const;
    Json& operator[](std::string_view name);
    bool has(std::string_view name) const { return !(*this)[name].isNull(); }
    void remove(std::string_view name);
    void merge(const Json& other);  // the members of `other` replace those of the same name
    // Calls `change` on every text within, and on every member's name.
    void changeTexts(const std::function<void(std::string&)>& change);
    const std::list<Member>& members() const { return m_members; }

    // Arrays; a range-for walks the elements. Pushing to a value of another kind turns it into an array.
    Json& push(Json element);
    const Json& at(std::size_t index) const;
    Json* find(std::string_view name, std::int64_t value);  // the first element whose member `name` is `value`
    const Json* find(std::string_view name, std::int64_t value) const;
    void removeIf(const std::function<bool(const Json&)>& test);
    auto begin() { return m_elements.begin(); }
    auto end() { return m_elements.end(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

    std::size_t size() const;  // of elements, or of members that are not null
    bool empty() const { return size() == 0; }

private:
    enum class Kind { Null, Boolean, Number, Text, Array, Object };
    class Reader;
    class Writer;

    Json(Kind kind, std::string text);

    Kind m_kind = Kind::Null;
    std::string m_text;
    std::list<Json> m_elements;
    std::list<Member> m_members;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace server
