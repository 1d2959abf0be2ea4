#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Lets the player choose Facebook friends for a gift, an invitation or a plea for help.
class FriendSelectUI : public SharedDialog<FriendSelectUI> {
public:
    void open() { NOT_BUILT(); }

    std::string selectMode = "ask";
    int giftItemId = 0;
    std::string excludeUids;
    int friendLimit = 200;  // how many friends are asked of Facebook
};

}  // namespace Tolvane
