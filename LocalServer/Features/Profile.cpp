// The player's name and portrait.

#include <algorithm>

#include "Feature.h"

namespace server {
namespace {

// As many characters as the game's name box takes. Every other player is shown the name, so one that the box cannot
// make (a line break, a megabyte) is refused.
constexpr std::ptrdiff_t kMostNameCharacters = 15;

void rename(Call& call) {
    const std::string& name = call.text("farmname");
    if (name.empty()) return call.refuse("a farm needs a name");
    // The text is UTF-8: every byte but a continuation begins a character.
    const auto begins = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    if (std::ranges::count_if(name, begins) > kMostNameCharacters) return call.refuse("the name is too long");
    if (std::ranges::any_of(name, [](unsigned char byte) { return byte < 0x20; })) {
        return call.refuse("the name holds a control character");
    }
    call.account.player()["displayname"] = name;
}

void changePortrait(Call& call) {
    call.account.player()["photourl"] = std::to_string(call.number("photourl"));
}

const Feature kFeature({.commands = {{"user/ChangeFarmName", rename}, {"user/ChangeIconCmd", changePortrait}}});

}  // namespace
}  // namespace server
