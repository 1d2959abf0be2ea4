#pragma once

#include <array>

// The textures that every farm draws from its first frame.
namespace Tolvane::MapSheet {

inline constexpr char kGround[] = "newgrass.png";  // repeated under the whole map
inline constexpr char kScenery[] = "newbg.png";    // the land around the farm, and the fences of locked land
inline constexpr char kMap[] = "Crops.png";        // whatever stands on the map on any day; the sheet's later pages,
                                                   // which a farm shows only at times, are read when first drawn

// The loading scene has them decoded while the login is under way: the map's alone would otherwise take longer than
// all the rest of the first frame.
inline constexpr std::array kAll{kGround, kScenery, kMap};

// Each has a copy of a quarter of its size, with its index, which the map reads while zoomed far out.
inline constexpr std::array<std::array<const char*, 2>, 3> kQuarterCopies{
    {{kGround, "newgrass_quarter.plist"}, {kScenery, "newbg_quarter.plist"}, {kMap, "Crops_quarter.plist"}}};

}  // namespace Tolvane::MapSheet
