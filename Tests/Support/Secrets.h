#pragma once

#include <string>

#include "Support/GameDriver.h"

namespace server {
struct RecordedCommand;
}

namespace support {

// The lines that give away a key of the settings, a store's token or the session's code: of the running game's log, or
// of anything else that a run prints.
GameDriver::Texts secretsIn(GameDriver::Texts lines);
GameDriver::Texts secretsInLog(const GameDriver& game);

// A command that the server received, as a run prints it: its name and its parameters.
std::string printed(const server::RecordedCommand& command);

}  // namespace support
