#pragma once

#include "Core/Color.h"
#include "Prelude.h"

// The look of the texts that the tutorials make in code.
namespace Tolvane::TutorialStyle {

inline constexpr char kFont[] = "CCBackBeatRegular.ttf";
inline constexpr Color3 kInk{92, 64, 23};
inline constexpr char kIndent[] = "    ";

}  // namespace Tolvane::TutorialStyle
