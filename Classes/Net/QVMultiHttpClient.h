#pragma once

#include "Prelude.h"

namespace Tolvane {

// The place for a client of parallel transfers; it has no operations.
class QVMultiHttpClient : public Shared<QVMultiHttpClient> {};

}  // namespace Tolvane
