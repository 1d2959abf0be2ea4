#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Ext/NativeEntry.h"

namespace host {

enum class Outcome {
    Succeed,
    Fail,    // the service reports a failure
    Cancel,  // the player walks away: only a store channel's payment is answered at all, as a failure
};

struct Behaviour {
    Outcome outcome = Outcome::Succeed;
    int delayFrames = 3;
};

// How the make-believe services answer. Play leaves it as it is; a test may change it at any time.
struct Script {
    using Friend = Tolvane::native::Friend;

    bool online = true;

    // The store's purchase sheet and the logins' sheets wait for the person at the window; given a number of frames,
    // the script presses them after that long: Cancel when the behaviour's outcome is Cancel, else Buy or Log in.
    std::optional<int> pressesSheetsAfter;

    Behaviour payment;
    Behaviour channelLogin;  // and the switch to another account
    Behaviour facebookLogin;
    Behaviour facebookQuery;  // the user id and the friend lists
    Behaviour facebookPost;   // shares, feeds and requests
    Behaviour googlePlusLogin;

    std::string channelUser = "player1";
    std::string otherChannelUser = "player2";  // a switch of accounts swaps the two
    std::vector<Friend> channelFriends;

    Friend facebookUser = {"fb1000", "Robin Meadows"};
    std::vector<Friend> facebookPlayers = {{"fb1001", "Daisy Fields"}, {"fb1002", "Oliver Barley"}};
    std::vector<Friend> facebookOthers = {{"fb2001", "Hazel Brook"}, {"fb2002", "Tom Thistle"}, {"fb2003", "Ivy Lane"}};
    std::string googlePlusUser = "gp1000";
};

}  // namespace host
