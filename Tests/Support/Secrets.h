#pragma once

#include "Support/GameDriver.h"

namespace support {

// The lines of the running game's log that give away a key of the settings, a store's token or the session's code.
GameDriver::Texts secretsInLog(const GameDriver& game);

}  // namespace support
