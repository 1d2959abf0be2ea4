#pragma once

#include "Prelude.h"

namespace Tolvane {

// An attribute that lists values: "310001:2,310002:1" has the four pieces 310001, 2, 310002 and 1. A piece ends at
// any of space, comma, colon, underscore and bar, and is never empty. Out of range reads as empty or 0.
class AttributeList {
public:
    struct Pair {
        int id = 0;
        int count = 0;

        bool operator==(const Pair&) const = default;
    };

    AttributeList() = default;
    explicit AttributeList(std::string_view text);

    int count() const { return static_cast<int>(m_pieces.size()); }
    bool empty() const { return m_pieces.empty(); }
    const std::string& text(int index) const;
    int intValue(int index) const { return toInt(text(index)); }
    float floatValue(int index) const { return toFloat(text(index)); }
    auto begin() const { return m_pieces.begin(); }
    auto end() const { return m_pieces.end(); }

    std::vector<int> ints() const;
    // The pieces two by two; an odd last one is left out.
    std::vector<Pair> pairs() const;
    // The list's other form, in which a bar stays inside its piece: "1,2|3" is "1" and "2|3".
    std::vector<std::string> piecesWithBars() const;

private:
    std::string m_source;
    std::vector<std::string> m_pieces;
};

}  // namespace Tolvane
