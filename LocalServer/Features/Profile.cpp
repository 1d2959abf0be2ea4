// The player's name and portrait.

#include "Feature.h"

namespace server {
namespace {

void rename(Call& call) {
    if (call.text("farmname").empty()) return call.refuse("a farm needs a name");
    call.account.player()["displayname"] = call.text("farmname");
}

void changePortrait(Call& call) {
    call.account.player()["photourl"] = std::to_string(call.number("photourl"));
}

const Feature kFeature({.commands = {{"user/ChangeFarmName", rename}, {"user/ChangeIconCmd", changePortrait}}});

}  // namespace
}  // namespace server
