#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Values.h"

namespace engine {

// Objects by key, in the order in which the keys were first set. Reading never fails: what is missing or of
// another kind reads as none, empty or 0.
class Dictionary : public Ref {
public:
    // A text, or an integer, which stands for its decimal text.
    class Key {
    public:
        Key(const char* text);
        Key(const std::string& text);
        Key(std::string_view text);
        Key(int number);
        Key(const Key&) = delete;

        std::string_view text() const { return m_text; }

    private:
        char m_digits[12] = {};
        std::string_view m_text;
    };

    struct Entry {
        std::string key;
        RefPtr<Ref> value;
    };

    static Dictionary* create();
    // Lets a reader treat "no dictionary" as one without entries.
    static const Dictionary& orEmpty(const Ref* object);
    Dictionary();
    ~Dictionary() override;

    // Reading objects
    int count() const;
    bool empty() const { return count() == 0; }
    bool contains(const Key& key) const { return object(key) != nullptr; }
    Ref* object(const Key& key) const;
    template <class T>
    T* get(const Key& key) const {
        return dynamic_cast<T*>(object(key));
    }
    Dictionary* dictionary(const Key& key) const;
    Array* array(const Key& key) const;
    // The dictionary under the key, or an empty one: reply.section("user").intValue("coin").
    const Dictionary& section(const Key& key) const { return orEmpty(object(key)); }

    // Reading scalars
    const std::string& text(const Key& key) const;
    int intValue(const Key& key) const;
    std::int64_t int64Value(const Key& key) const;
    float floatValue(const Key& key) const;
    bool boolValue(const Key& key) const;

    // Walking. The lists are copies, so the dictionary may change meanwhile; begin() and end() are not.
    std::vector<std::string> keys() const;
    // Those values that are dictionaries: the rows of a list that came from the server.
    std::vector<Dictionary*> dictionaries() const;
    const Entry* begin() const;
    const Entry* end() const;

    // Writing. A key that is set again keeps its place; setting none removes it.
    void set(const Key& key, Ref* value);
    void setText(const Key& key, std::string text);
    // Stored as text, like every scalar of a reply or a property list.
    void setInt(const Key& key, std::int64_t number);
    void remove(const Key& key);
    void clear();
    // A new dictionary that holds the same objects.
    Dictionary* copy() const;

private:
    struct Index;

    int find(std::string_view key) const;

    std::vector<Entry> m_entries;
    mutable std::unique_ptr<Index> m_index;  // built on demand, for large dictionaries only
};

}  // namespace engine
