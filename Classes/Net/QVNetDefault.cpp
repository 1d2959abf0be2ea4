/*
 * Keeps the session's values in one in-memory dictionary behind static accessors, which all go
 * through the shared instance. Texts and integers are stored as different types, so a key must be
 * read as the kind it was set.
 */
#include "Net/QVNetDefault.h"

namespace Tolvane {

std::string QVNetDefault::getStringValueForKey(std::string_view key) {
    return textOf(shared()->m_values.object(key));
}

int QVNetDefault::getIntValueForKey(std::string_view key) {
    const auto* number = shared()->m_values.get<Integer>(key);
    return number ? number->value() : 0;
}

void QVNetDefault::setStringValueForKey(std::string_view key, std::string text) {
    shared()->m_values.setText(key, std::move(text));
}

void QVNetDefault::setIntValueForKey(std::string_view key, int value) {
    shared()->m_values.set(key, makeRef<Integer>(value));
}

}  // namespace Tolvane
