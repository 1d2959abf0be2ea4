#pragma once

#include "Prelude.h"

namespace Tolvane {

// Keeps the free gifts that wait for the player.
class QVGiftController : public Shared<QVGiftController> {
public:
    // The load-game reply's "gifts".
    void initData(Dictionary*) { NOT_BUILT(); }
    int getAllGiftsCount() const {
        NOT_BUILT();
        return 0;
    }
    bool canGetGift() const {
        NOT_BUILT();
        return false;
    }
    // The uids are joined by commas.
    void doRequestAction(const std::string& /*uids*/, int /*itemId*/) { NOT_BUILT(); }
    void doSendAction(const std::string& /*uids*/, int /*itemId*/) { NOT_BUILT(); }

    std::vector<int> giftList;  // the item ids on offer
    std::string sendUids;
    std::string requestUids;
};

}  // namespace Tolvane
