#pragma once

#include <map>

#include "Prelude.h"

namespace Tolvane {

// A sorted map that holds its values.
template <class Key, class Value>
class QVDictionary {
public:
    // Replaces what was there.
    void insert(const Key& key, Value* value) { m_values[key] = value; }
    // None for a missing key.
    Value* at(const Key& key) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : found->second.get();
    }

private:
    std::map<Key, RefPtr<Value>> m_values;
};

// A QVDictionary of objects by text that is an object itself.
class QVDict : public Ref, public QVDictionary<std::string, Ref> {
public:
    static QVDict* create() { return make<QVDict>(); }

    // Empty when the key is missing or holds no text.
    const std::string& valueForKey(const std::string& key) const { return textOf(at(key)); }
};

}  // namespace Tolvane
