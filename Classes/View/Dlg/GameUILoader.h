#pragma once

#include "Layout/NodeLoader.h"
#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

// The layout loader whose node is a plain GameUIFactory.
using GameUILoader = PlainLoader<GameUIFactory>;

}  // namespace Tolvane
