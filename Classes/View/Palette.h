#pragma once

#include "Prelude.h"

namespace Tolvane {

// The brown of text on paper and wood.
inline constexpr Color3 kInk{92, 64, 23};

}  // namespace Tolvane
