#pragma once

// What every file of the game starts from: the engine's basic types under their plain names.

#include <string>
#include <string_view>
#include <vector>

#include "Core/Callback.h"
#include "Core/Dictionary.h"
#include "Core/Geometry.h"
#include "Core/Log.h"
#include "Core/Shared.h"

namespace Tolvane {

using namespace engine;

}  // namespace Tolvane
