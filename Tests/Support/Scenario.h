#pragma once

#include <gmock/gmock.h>

#include "GameServer.h"
#include "Support/GameDriver.h"

namespace support {

using namespace std::chrono_literals;

// The base of every scenario's fixture: `class Farmland : public Scenario {};`
class Scenario : public testing::Test {
protected:
    GameDriver game;
};

// The order in which the game wrote the action, the activity, its parameters and a channel among them into the last
// activity command of that activity and action; empty when it sent none.
inline std::vector<std::string> activityMemberOrder(const GameDriver& game, std::string_view activity,
                                                    std::string_view action) {
    std::vector<std::string> order;
    for (const server::RecordedCommand& command : game.sent("other/ActivityBase")) {
        if (command.params["activitykey"].toText() != activity || command.params["action"].toText() != action) continue;
        order.clear();
        for (const server::Json::Member& member : command.params.members()) {
            if (member.name == "action" || member.name == "activitykey" || member.name == "activityParams" ||
                member.name == "ChannelId")
                order.push_back(member.name);
        }
    }
    return order;
}

}  // namespace support
