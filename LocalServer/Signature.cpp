#include "Signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace server {
namespace {

std::string keyValueText(const Json& node);

// A member's part: the text of a scalar, or the sum of an object or array. Whichever it is, "true" counts as 1 and
// "false" as 0, as the game counts them.
std::string valueText(const Json& member) {
    std::string text = member.isObject() || member.isArray() ? keyValueText(member) : member.toText();
    return text == "true" ? "1" : text == "false" ? "0" : text;
}

// Names and values in the byte order of the names; the first of two members with one name counts. Elements, and members
// without a name, are numbered.
std::string keyValueText(const Json& node) {
    std::map<std::string, std::string> sorted;
    int unnamed = 0;
    for (const Json& element : node) sorted.emplace(std::to_string(unnamed++), valueText(element));
    for (const auto& [name, value] : node.members()) {
        sorted.emplace(name.empty() ? std::to_string(unnamed++) : name, valueText(value));
    }

    std::string text;
    for (const auto& [name, value] : sorted) text += name + value;
    return text;
}

}  // namespace

std::string md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string authkeyOf(Json request, const std::string& signingText) {
    request.remove("authkey");
    std::string key = md5(signingText + keyValueText(request));
    std::ranges::transform(key, key.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return key;
}

}  // namespace server
