#pragma once

#include "Prelude.h"

// Readers for the fields that keep their value when the server leaves their key out.
namespace Tolvane {

inline void readIfSent(const Dictionary& data, const char* key, std::string& field) {
    if (const auto* value = data.get<String>(key)) field = value->text();
}

inline void readIfSent(const Dictionary& data, const char* key, int& field) {
    if (const auto* value = data.get<String>(key)) field = value->intValue();
}

inline void readIfSent(const Dictionary& data, const char* key, RefPtr<Dictionary>& field) {
    if (Dictionary* value = data.dictionary(key)) field = value;
}

// A new record of the class for each dictionary of the list.
template <class Record>
std::vector<RefPtr<Record>> readRecords(const Dictionary* list) {
    std::vector<RefPtr<Record>> records;
    for (const Dictionary* entry : Dictionary::orEmpty(list).dictionaries()) {
        records.push_back(makeRef<Record>());
        records.back()->setData(entry);
    }
    return records;
}

// The number in one piece of a split text; 0 beyond the last.
inline int numberAt(const std::vector<std::string>& pieces, std::size_t index) {
    return index < pieces.size() ? toInt(pieces[index]) : 0;
}

}  // namespace Tolvane
