/*
 * Converts between UTF-8 and single characters with GLib, so that text can be counted and cut by
 * character.
 */
#include "Text/Utf8.h"

#include <glib.h>

namespace engine::utf8 {

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        // GLib reports errors as values beyond Unicode, which fail this validation. A bad byte is
        // skipped alone, so decoding resumes at the next one.
        const bool valid = character != 0 && g_unichar_validate(character);
        if (valid) characters += static_cast<char32_t>(character);
        text.remove_prefix(valid ? static_cast<std::size_t>(g_unichar_to_utf8(character, nullptr)) : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        char bytes[6];
        text.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes)));
    }
    return text;
}

}  // namespace engine::utf8
