#pragma once

#include "Database/AttributeList.h"
#include "Prelude.h"

namespace Tolvane {

// Where a group of four numbers of "assetposinfo" puts a picture, from its view's cell: the top left corner, and
// the middle of the bottom edge.
inline Point cornerOfPicture(const AttributeList& offsets, int group) {
    const auto number = [&](int index) { return offsets.floatValue(4 * group + index); };
    return {number(2) - number(0), number(1) - number(3)};
}

inline Point footOfPicture(const AttributeList& offsets, int group, Size size) {
    return cornerOfPicture(offsets, group) + Point{size.width / 2, -size.height};
}

}  // namespace Tolvane
