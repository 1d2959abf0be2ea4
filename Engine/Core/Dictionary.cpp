#include "Core/Dictionary.h"

#include <charconv>
#include <unordered_map>

namespace engine {

namespace {

constexpr int kMostEntriesToScan = 24;

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

}  // namespace

struct Dictionary::Index {
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> positions;
};

Dictionary::Key::Key(const char* text) : m_text(text) {}
Dictionary::Key::Key(const std::string& text) : m_text(text) {}
Dictionary::Key::Key(std::string_view text) : m_text(text) {}
Dictionary::Key::Key(int number) : m_text(m_digits, std::to_chars(m_digits, std::end(m_digits), number).ptr) {}

Dictionary* Dictionary::create() {
    return make<Dictionary>();
}

const Dictionary& Dictionary::orEmpty(const Ref* object) {
    // Never destroyed: other statics may need it while they are.
    static const auto* const kEmpty = new RefPtr(makeRef<Dictionary>());
    const auto* dictionary = dynamic_cast<const Dictionary*>(object);
    return dictionary ? *dictionary : **kEmpty;
}

Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;

int Dictionary::count() const {
    return static_cast<int>(m_entries.size());
}

int Dictionary::find(std::string_view key) const {
    if (count() <= kMostEntriesToScan) {
        for (int i = 0; i < count(); ++i) {
            if (m_entries[i].key == key) return i;
        }
        return -1;
    }
    if (!m_index) {
        m_index = std::make_unique<Index>();
        for (int i = 0; i < count(); ++i) m_index->positions.emplace(m_entries[i].key, i);
    }
    const auto found = m_index->positions.find(key);
    return found == m_index->positions.end() ? -1 : found->second;
}

Ref* Dictionary::object(const Key& key) const {
    const int position = find(key.text());
    return position < 0 ? nullptr : m_entries[position].value.get();
}

Dictionary* Dictionary::dictionary(const Key& key) const {
    return get<Dictionary>(key);
}

Array* Dictionary::array(const Key& key) const {
    return get<Array>(key);
}

const std::string& Dictionary::text(const Key& key) const {
    return textOf(object(key));
}

int Dictionary::intValue(const Key& key) const {
    return intOf(object(key));
}

std::int64_t Dictionary::int64Value(const Key& key) const {
    const auto* integer = get<Integer>(key);
    return integer ? integer->value() : toInt64(text(key));
}

float Dictionary::floatValue(const Key& key) const {
    return toFloat(text(key));
}

bool Dictionary::boolValue(const Key& key) const {
    return toBool(text(key));
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const Entry& entry : m_entries) keys.push_back(entry.key);
    return keys;
}

std::vector<Dictionary*> Dictionary::dictionaries() const {
    std::vector<Dictionary*> rows;
    for (const Entry& entry : m_entries) {
        if (auto* row = dynamic_cast<Dictionary*>(entry.value.get())) rows.push_back(row);
    }
    return rows;
}

const Dictionary::Entry* Dictionary::begin() const {
    return m_entries.data();
}

const Dictionary::Entry* Dictionary::end() const {
    return m_entries.data() + m_entries.size();
}

void Dictionary::set(const Key& key, Ref* value) {
    if (!value) return remove(key);
    if (const int position = find(key.text()); position >= 0) {
        m_entries[position].value = value;
        return;
    }
    if (m_index) m_index->positions.emplace(key.text(), count());
    m_entries.push_back({std::string(key.text()), value});
}

void Dictionary::setText(const Key& key, std::string text) {
    set(key, makeRef<String>(std::move(text)));
}

void Dictionary::setInt(const Key& key, std::int64_t number) {
    setText(key, std::to_string(number));
}

void Dictionary::remove(const Key& key) {
    const int position = find(key.text());
    if (position < 0) return;
    const RefPtr<Ref> removed = m_entries[position].value;  // freed once the dictionary is in order again
    m_entries.erase(m_entries.begin() + position);
    m_index.reset();
}

void Dictionary::clear() {
    const std::vector<Entry> removed = std::exchange(m_entries, {});
    m_index.reset();
}

Dictionary* Dictionary::copy() const {
    Dictionary* result = create();
    result->m_entries = m_entries;
    return result;
}

}  // namespace engine
