/*
 * Converts containers, checks and rewrites texts, and reads a few device values, with no state of
 * its own. transNetDict and transNetArray call each other through transNetContainer to reach
 * nested containers, and change them in place. The email and date checks share one POSIX regex
 * helper, while splitting and replacing are passed on to CommUtil and StringUtil. The OpenUDID is
 * read and saved under one UserDefaults key.
 */
#include "Util/SysUtilies.h"

#include <openssl/evp.h>
#include <regex.h>

#include <ctime>

#include "Core/Clock.h"
#include "Core/Files.h"
#include "Core/UserDefaults.h"
#include "Util/CommUtil.h"
#include "Util/StringUtil.h"

namespace Tolvane {
namespace {

constexpr char kOpenUdidSetting[] = "account_openudid";

// `pattern` is a POSIX extended expression.
bool matches(const std::string& text, const char* pattern) {
    regex_t expression;
    // A pattern that does not compile lets the text pass, and so does a regexec error below: only
    // a definite mismatch gives false.
    if (regcomp(&expression, pattern, REG_EXTENDED | REG_NOSUB) != 0) return true;
    const bool matched = regexec(&expression, text.c_str(), 0, nullptr, 0) != REG_NOMATCH;
    regfree(&expression);
    return matched;
}

// At most one of the casts succeeds; the other call gets null and returns at once, so an object
// that is no container is left alone.
void transNetContainer(Ref* object) {
    SysUtilies::transNetDict(dynamic_cast<Dictionary*>(object));
    SysUtilies::transNetArray(dynamic_cast<Array*>(object));
}

}  // namespace

void SysUtilies::transNetDict(Dictionary* dictionary) {
    if (!dictionary) return;
    for (const std::string& key : dictionary->keys()) {
        transNetContainer(dictionary->object(key));
        if (const auto* text = dictionary->get<String>(key)) dictionary->set(key, Integer::create(text->intValue()));
    }
}

void SysUtilies::transNetArray(Array* array) {
    if (!array) return;
    // `left` counts the original elements, so the numbers appended below are not visited. `index`
    // moves only past elements that stay: ["1", list, "2"] becomes [list, 1, 2].
    for (int index = 0, left = array->count(); left > 0; --left) {
        if (const auto* text = array->get<String>(index)) {
            // The number is made before the removal, which may release the text it is read from.
            array->add(Integer::create(text->intValue()));
            array->removeAt(index);
        } else {
            transNetContainer(array->at(index++));
        }
    }
}

Array* SysUtilies::copyWithArray(const Array* array) {
    // A null array gives an empty one.
    return subArray(array, 0, array ? array->count() : 0);
}

Array* SysUtilies::subArray(const Array* array, int start, int count) {
    Array* part = Array::create();
    // A negative start is treated as 0 without shortening the count: start -2 with count 3 takes
    // elements 0 to 2. The part is shorter when the array ends first.
    for (int i = std::max(start, 0); array && i < array->count() && part->count() < count; ++i) part->add(array->at(i));
    return part;
}

bool SysUtilies::isFormatLegel(std::string_view text, int type) {
    const auto isAllowed = [](char c) {
        // Written out as ranges, the test does not depend on the locale and refuses the bytes of
        // accented letters.
        return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return text.size() >= (type == 2 ? 6 : 4) && text.size() <= 12 && std::ranges::all_of(text, isAllowed);
}

// The first brackets admit "_", ".", "|" and the backslash, but not "-".
bool SysUtilies::isEmailFormat(const std::string& text) {
    return matches(text, R"(^([a-zA-Z0-9]+[_|-|\.]?)*[a-zA-Z0-9]@([a-zA-Z0-9]+(-[a-zA-Z0-9]+)*\.)+[a-zA-Z]{2,}$)");
}

bool SysUtilies::isDateFormatMMDD(const std::string& text) {
    return matches(text, "[0-9]{2}-[0-9]{2}$");
}

Array* SysUtilies::split(std::string_view text, std::string_view separator) {
    return CommUtil::split(text, separator);
}

std::string SysUtilies::replace(std::string_view text, std::string_view from, std::string_view to) {
    return StringUtil::replaced(text, from, to);
}

std::string SysUtilies::mailFilter(std::string address) {
    // Masking stops at the first dot; without one, find gives npos and the end of the text is used
    // instead.
    const std::size_t end = std::min(address.find('.'), address.size());
    for (std::size_t i = 2; i < end; ++i) {
        if (address[i] != '@') address[i] = '*';
    }
    return address;
}

std::string SysUtilies::Base64Encode(std::string_view bytes) {
    // Each started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock also writes a
    // terminating null: 4 bytes need 2 * 4 + 1 = 9.
    std::vector<unsigned char> encoded((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(encoded.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    // The returned length leaves out that null, so it does not end up in the text.
    return {encoded.begin(), encoded.begin() + length};
}

std::string SysUtilies::getOpenUDID() {
    return UserDefaults::shared()->getString(kOpenUdidSetting);
}

void SysUtilies::saveOpenUDID(std::string_view id) {
    UserDefaults::shared()->setString(kOpenUdidSetting, id);
}

std::int64_t SysUtilies::millisecondNow() {
    return Clock::nowMillis();
}

std::string SysUtilies::getLocalTime() {
    const std::time_t now = Clock::now();
    std::tm local = {};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so 2025 is held as 125 and printed as 25.
    return fmt::format("{:02}/{:02}/{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year % 100);
}

bool SysUtilies::checkFileExistByPath(std::string_view path) {
    // The answer is whether a read succeeds, so a file that exists but cannot be read counts as
    // absent.
    return files::read(path).has_value();
}

}  // namespace Tolvane
