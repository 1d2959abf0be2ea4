#pragma once

#include "Core/Values.h"

namespace Tolvane {

// A yes or no that travels as a notification's object.
using BooleanObject = engine::Boolean;

}  // namespace Tolvane
