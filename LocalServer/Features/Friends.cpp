// Who is whose friend. account["friends"] holds arrays of game uids.

#include "Feature.h"

namespace server {
namespace {

constexpr const char* kLists[] = {"lifefriendlist", "gamefriendlist", "gcfriendlist",
                                  "fbfriendlist",   "followerlist",   "friendApplylist"};

void listFriends(Call& call) {
    const Json& friends = call.account["friends"];
    for (const char* list : kLists) {
        Json& profiles = call.reply[list] = Json::array();
        for (const Json& gameuid : friends[list]) {
            if (const Account* other = call.accounts.find(gameuid.toInt())) profiles.push(other->profile());
        }
    }
    call.reply["rawfbfriendscnt"] = friends["rawfbfriendscnt"].toInt();
    call.reply["rewardCount"] = friends["rewardCount"].toInt();
}

const Feature kFeature({.commands = {{"GetFriendList", listFriends}}});

}  // namespace
}  // namespace server
