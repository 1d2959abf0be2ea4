#pragma once

// The server commands that the core of the game knows. A feature names its own where it sends them.
namespace Tolvane::Command {

inline constexpr const char* kLogin = "LoginNew";
inline constexpr const char* kLoadGame = "LoadGame";
inline constexpr const char* kBatch = "BatchCommand";

}  // namespace Tolvane::Command
