/*
 * Splits an attribute's text once, on construction, and serves the pieces as text, numbers or
 * pairs.
 */
#include "Database/AttributeList.h"

#include "Util/CommUtil.h"

namespace Tolvane {

AttributeList::AttributeList(std::string_view text)
    : m_source(text), m_pieces(CommUtil::splitStrByMultiSepsEx(text, " ,:_|")) {}

// Returns a reference, so the empty result has to be a static that outlives the call.
const std::string& AttributeList::text(int index) const {
    static const std::string kEmpty;
    return index >= 0 && index < count() ? m_pieces[index] : kEmpty;
}

std::vector<int> AttributeList::ints() const {
    std::vector<int> numbers(m_pieces.size());
    std::ranges::transform(m_pieces, numbers.begin(), toInt);
    return numbers;
}

std::vector<AttributeList::Pair> AttributeList::pairs() const {
    std::vector<Pair> pairs;
    for (int index = 0; index + 1 < count(); index += 2) pairs.push_back({intValue(index), intValue(index + 1)});
    return pairs;
}

// Splits the source again, because m_pieces no longer shows where the bars were.
std::vector<std::string> AttributeList::piecesWithBars() const {
    return CommUtil::splitStrByMultiSepsEx(m_source, " ,:_");
}

}  // namespace Tolvane
