/*
 * Turns text into lists, dictionaries, frame numbers and digests, cuts arrays into rows, and
 * converts single characters to and from UTF-8. All splitting ends in one loop, and the public
 * variants differ in three ways: whether the separator is a whole text or any one of several
 * characters, whether empty pieces stay, and whether the result is a vector or an engine array.
 * The animation functions build on those splitters.
 */
#include <openssl/evp.h>

#include <bit>

#include "Util/CommUtil.h"

namespace Tolvane {

namespace {

constexpr auto kNone = std::string_view::npos;

// `find` gives the place of the next separator in what is left of the text.
template <class Find>
std::vector<std::string> splitWith(std::string_view text, std::size_t separatorLength, Find find) {
    // Empty pieces stay, so n separators always give n + 1 pieces: "a,,b" gives "a", "" and "b",
    // and an empty text gives one empty piece.
    std::vector<std::string> pieces;
    for (std::size_t end = find(text); end != kNone; end = find(text)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separatorLength);
    }
    pieces.emplace_back(text);
    return pieces;
}

// The separator counts as a whole. An empty one would be found at place 0 again and again without
// using up any text, so it is treated as not found.
std::vector<std::string> splitAtText(std::string_view text, std::string_view separator) {
    return splitWith(text, separator.size(),
                     [&](std::string_view rest) { return separator.empty() ? kNone : rest.find(separator); });
}

std::vector<std::string> splitAtAny(std::string_view text, std::string_view separators) {
    return splitWith(text, 1, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

// "1_3X2_5": every number is reached from the one before in steps of one, and "X2" plays all so far twice.
std::vector<int> framesOfGroup(std::string_view group) {
    std::vector<int> frames;
    // In "1_3X2_5" the first step gives 1, "3X2" extends it to 1 2 3 and doubles that, and 5 adds
    // 4 5. The result is 1 2 3 1 2 3 4 5.
    for (const std::string& step : CommUtil::splitStrByMultiSepsEx(group, "_")) {
        const int goal = toInt(step);
        // The first step has no frame before it, so it starts the list; the loop below needs a
        // last element to count from. Counting also runs downwards: "3_1" gives 3 2 1.
        if (frames.empty()) frames.push_back(goal);
        while (frames.back() != goal) frames.push_back(frames.back() + (frames.back() < goal ? 1 : -1));

        const std::size_t repeat = step.find('X');
        if (repeat == kNone) continue;
        // A copy, because a vector must not insert a range of its own elements into itself.
        const std::vector<int> once = frames;
        // The frames are there once already, so X3 adds two more rounds, and X1 or X0 adds none.
        for (int times = toInt(step.substr(repeat + 1)); times > 1; --times) {
            frames.insert(frames.end(), once.begin(), once.end());
        }
    }
    return frames;
}

// Looks at the first entry alone, so it suits dictionaries that hold a single item and its count.
// An empty one counts as not stocked.
bool isStocked(const Ref* object) {
    const Dictionary& entry = Dictionary::orEmpty(object);
    return !entry.empty() && intOf(entry.begin()->value) != 0;
}

// Allows the long form of UTF-8 with up to six bytes, which reaches 31 bits; today's standard ends
// at four.
constexpr int kMaxUtf8Length = 6;
constexpr int kBitsPerContinuation = 6;
constexpr std::uint8_t kContinuationMark = 0x80;
constexpr std::uint8_t kContinuationBits = 0x3f;

}  // namespace

// Keeps six significant digits and drops trailing zeros: 2.0 becomes "2", and 1234567 becomes
// "1.23457e+06".
std::string CommUtil::float2String(float number) {
    return fmt::format("{:g}", number);
}

std::string CommUtil::getLevelStr(int level) {
    const int tens = level / 10;
    return tens == 0 ? "0-10" : fmt::format("{}1-{}0", tens, tens + 1);
}

// An empty text gives no pieces here, whereas split gives one empty piece for it.
std::vector<std::string> CommUtil::splitStr(std::string_view text, std::string_view separator) {
    return text.empty() ? std::vector<std::string>() : splitAtText(text, separator);
}

Array* CommUtil::split(std::string_view text, std::string_view separator) {
    return Array::createWithTexts(splitAtText(text, separator));
}

Array* CommUtil::strToCCArray(std::string_view text, std::string_view separators) {
    return Array::createWithTexts(splitAtAny(text, separators));
}

Array* CommUtil::splitStrByMultiSeps(std::string_view text, std::string_view separators) {
    return Array::createWithTexts(splitStrByMultiSepsEx(text, separators));
}

// Leaves out empty pieces, so leading, doubled and trailing separators do no harm: ",a,,b," gives
// "a" and "b".
std::vector<std::string> CommUtil::splitStrByMultiSepsEx(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces = splitAtAny(text, separators);
    std::erase(pieces, "");
    return pieces;
}

Dictionary* CommUtil::strToDic(std::string_view text, std::string_view pairSeparators, std::string_view keySeparators) {
    Dictionary* values = Dictionary::create();
    for (const std::string& pair : splitAtAny(text, pairSeparators)) {
        const std::vector<std::string> parts = splitAtAny(pair, keySeparators);
        // A pair without a key separator is skipped, and anything after a second one is dropped:
        // "a:b:c" stores b under a.
        if (parts.size() >= 2) values->setText(parts[0], parts[1]);
    }
    return values;
}

Array* CommUtil::splitAnimationStr(std::string_view text) {
    Array* frames = Array::create();
    for (const int frame : splitAnimationStrEx(text)) frames->add(makeRef<Integer>(frame));
    return frames;
}

// Each group between commas starts afresh, without steps leading over from the last: "1_3,7" gives
// 1 2 3 7.
std::vector<int> CommUtil::splitAnimationStrEx(std::string_view text) {
    std::vector<int> frames;
    for (const std::string& group : splitStr(text, ",")) {
        std::ranges::copy(framesOfGroup(group), std::back_inserter(frames));
    }
    return frames;
}

// The input is cut into rows first and filtered after, so gaps are not closed up. Of four objects
// in rows of two, with the second out of stock, the rows hold one and two. Rows left empty are
// dropped.
Array* CommUtil::convertArr2Arr(const Array* objects, int perRow, bool onlyStocked) {
    Array* rows = Array::create();
    // A step of 0 would keep the loop below from ever ending.
    if (!objects || !verify(perRow > 0, "a row holds nothing")) return rows;
    for (int first = 0; first < objects->count(); first += perRow) {
        const auto row = makeRef<Array>();
        for (int index = first; index < std::min(first + perRow, objects->count()); ++index) {
            if (!onlyStocked || isStocked(objects->at(index))) row->add(objects->at(index));
        }
        if (!row->empty()) rows->add(row);
    }
    return rows;
}

// Wraps each entry in a dictionary of its own, because rows are made of objects and a bare value
// would lose its key.
Array* CommUtil::convertDict1Arr(const Dictionary* entries, int perRow) {
    const auto singles = makeRef<Array>();
    for (const auto& [key, value] : Dictionary::orEmpty(entries)) {
        const auto single = makeRef<Dictionary>();
        single->set(key, value);
        singles->add(single);
    }
    return convertArr1Arr(singles, perRow);
}

std::string CommUtil::getMd5Digest(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    verify(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1, "no MD5");
    std::string digits;
    // Two digits for each byte keep leading zeros, so 10 becomes "0a" and the text always has 32
    // digits.
    for (const unsigned char byte : digest) digits += fmt::format("{:02x}", byte);
    return digits;
}

// Appends the bytes and returns their number, or 0 with the output untouched when the value needs
// all 32 bits. 0x20AC has 14 bits, so it takes (14 + 3) / 5 = 3 bytes: E2 82 AC.
int CommUtil::enc_unicode_to_utf8_one(std::uint32_t codePoint, std::string& output) {
    const int bits = static_cast<int>(std::bit_width(codePoint));
    if (bits <= 7) {
        output += static_cast<char>(codePoint);
        return 1;
    }
    const int length = (bits + 3) / 5;  // a sequence of n bytes carries 5n + 1 bits
    if (length > kMaxUtf8Length) return 0;

    int shift = (length - 1) * kBitsPerContinuation;
    // The shifted mask leaves as many ones at the top of the low byte as the sequence has bytes,
    // E0 for three. The cast drops the bits above.
    output += static_cast<char>((0xff00 >> length) | (codePoint >> shift));
    while (shift > 0) {
        shift -= kBitsPerContinuation;
        output += static_cast<char>(kContinuationMark | ((codePoint >> shift) & kContinuationBits));
    }
    return length;
}

// Returns the number of bytes read, or -1 for an empty, cut off or malformed start. `codePoint` is
// written only on success.
int CommUtil::enc_utf8_to_unicode_one(std::string_view input, std::uint32_t& codePoint) {
    if (input.empty()) return -1;
    const auto first = static_cast<std::uint8_t>(input.front());
    const int leadingOnes = std::countl_one(first);
    const int length = std::max(leadingOnes, 1);
    // Exactly one leading one marks a continuation byte, which cannot begin a character.
    if (leadingOnes == 1 || length > kMaxUtf8Length || length > std::ssize(input)) return -1;

    // The mask strips the length marks from the first byte. For E2 82 AC it leaves 2, and the loop
    // then makes 130 and 8364, which is 0x20AC.
    std::uint32_t value = first & (0x7f >> leadingOnes);
    for (const char each : input.substr(1, length - 1)) {
        const auto byte = static_cast<std::uint8_t>(each);
        if (std::countl_one(byte) != 1) return -1;
        value = value << kBitsPerContinuation | (byte & kContinuationBits);
    }
    codePoint = value;
    return length;
}

}  // namespace Tolvane
