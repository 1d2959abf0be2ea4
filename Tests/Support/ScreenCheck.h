#pragma once

#include "Support/GameDriver.h"

namespace support {

// What a player would find wrong with the current popup, or with the HUD if there is none, a line for each: a text that
// leaves its box or the window, is too small to read, runs into another text or a button, or shows a key or a
// placeholder; a button out of reach; a control, or a part that a handler tests by its box, whose box does not cover
// the pictures that it shows.
GameDriver::Texts flawsOnScreen(const GameDriver& game);
// The same of what a node shows.
GameDriver::Texts flawsIn(engine::Node& root);

}  // namespace support
