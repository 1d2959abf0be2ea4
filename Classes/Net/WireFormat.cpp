/*
 * Turns a request tree into a signature and ASCII JSON, and a reply body into nested dictionaries.
 * A request is signed first, over its sorted names and values, and written once the signature has
 * been added. A reply goes the other way: its escapes are decoded ahead of the parser, and the
 * parsed tree is then copied recursively. No state is kept between calls.
 */
#include "Net/WireFormat.h"

#include <charconv>
#include <map>

#include "Util/CommUtil.h"

namespace Tolvane::WireFormat {

namespace {

constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr std::size_t kEscapeLength = 6;  // \uXXXX

bool isContainer(const JsonNode& node) {
    return node.isObject() || node.isArray();
}

std::string escapeCodePoint(char32_t codePoint) {
    if (codePoint < kBeyondBasicPlane) return fmt::format("\\u{:04x}", static_cast<unsigned>(codePoint));
    const char32_t offset = codePoint - kBeyondBasicPlane;
    return escapeCodePoint(kHighSurrogates + offset / kSurrogateCount % kSurrogateCount) +
           escapeCodePoint(kLowSurrogates + offset % kSurrogateCount);
}

std::string utf8_to_unicode(std::string_view text) {
    constexpr std::string_view kSpecial = "\b\t\n\f\r\"/\\";
    // Runs parallel to kSpecial: the character found at an index there is spelled by the one at
    // the same index here.
    constexpr std::string_view kSpelling = "btnfr\"/\\";
    std::string escaped;
    while (!text.empty()) {
        int length = 1;
        if (const std::size_t special = kSpecial.find(text[0]); special != std::string_view::npos) {
            escaped += {'\\', kSpelling[special]};
        } else if (text[0] >= ' ' && text[0] <= '~') {
            escaped += text[0];
        } else {
            std::uint32_t codePoint = 0;
            length = CommUtil::enc_utf8_to_unicode_one(text, codePoint);
            if (length > 0) escaped += escapeCodePoint(codePoint);
        }
        // Bytes that do not decode are dropped one at a time; moving on by at least one keeps the
        // loop from hanging on them.
        text.remove_prefix(std::max(length, 1));
    }
    return escaped;
}

// The value of the \u escape that the text starts with, if it does.
std::optional<char32_t> leadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || !text.starts_with("\\u")) return std::nullopt;
    unsigned unit = 0;
    const char* end = text.data() + kEscapeLength;
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    return unit;
}

// Does ahead of the JSON reader what that would do differently: drops \u0000, and lets half a surrogate pair (a
// name that the server cut short) spoil one character instead of the whole reply.
std::string unicode2utf8(std::string_view body) {
    std::string decoded;
    while (!body.empty()) {
        const std::optional<char32_t> unit = leadingEscape(body);
        if (!unit || (*unit > 0 && *unit < 0x80)) {
            const std::string_view kept = body.substr(0, body[0] == '\\' ? 2 : body.find('\\'));
            decoded += kept;
            body.remove_prefix(kept.size());
            continue;
        }
        char32_t codePoint = *unit;
        body.remove_prefix(kEscapeLength);
        const char32_t high = codePoint - kHighSurrogates;
        // Both subtractions are unsigned: a value below the range wraps to a huge one and fails
        // the test, as does the 0 that stands for a missing second escape.
        const char32_t low = leadingEscape(body).value_or(0) - kLowSurrogates;
        if (high < kSurrogateCount && low < kSurrogateCount) {
            codePoint = kBeyondBasicPlane + high * kSurrogateCount + low;
            body.remove_prefix(kEscapeLength);
        }
        if (codePoint != 0) CommUtil::enc_unicode_to_utf8_one(codePoint, decoded);
    }
    return decoded;
}

}  // namespace

// Nested containers are flattened in place: {"b":true,"a":[5,6]} gives "a0516b1". Array elements
// are named by position but sorted as text, so element 10 comes before element 2. The signature
// depends on this order.
std::string getKVString(const JsonNode& node) {
    std::map<std::string, std::string> pairs;  // of two with one name, the first stays
    int unnamed = 0;
    for (const JsonNode& member : node.children()) {
        std::string value = isContainer(member) ? getKVString(member) : member.text();
        if (value == "true") value = "1";
        if (value == "false") value = "0";
        pairs.emplace(member.name().empty() ? std::to_string(unnamed++) : member.name(), std::move(value));
    }
    std::string text;
    for (const auto& [name, value] : pairs) text += name + value;
    return text;
}

std::string makeAuthkey(const JsonNode& request, std::string_view signingText) {
    std::string digest = CommUtil::getMd5Digest(std::string(signingText) + getKVString(request));
    for (char& digit : digest) digit = static_cast<char>(std::toupper(digit));
    return digest;
}

std::string write(const JsonNode& node) {
    return node.write(utf8_to_unicode);
}

RefPtr<Dictionary> read(std::string_view body) {
    const std::optional<JsonNode> document = JsonNode::parse(unicode2utf8(body));
    // A body that is a lone scalar also gives none, because callers get a dictionary or nothing.
    return document && isContainer(*document) ? jsonToDict(*document) : nullptr;
}

RefPtr<Dictionary> jsonToDict(const JsonNode& node) {
    RefPtr<Dictionary> dictionary = makeRef<Dictionary>();
    int index = 0;
    for (const JsonNode& member : node.children()) {
        const std::string key = node.isArray() ? std::to_string(index++) : member.name();
        if (isContainer(member)) {
            dictionary->set(key, jsonToDict(member));
        } else {
            dictionary->setText(key, member.text());
        }
    }
    return dictionary;
}

}  // namespace Tolvane::WireFormat
