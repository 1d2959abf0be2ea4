#pragma once

#include "Prelude.h"

namespace Tolvane {

// Keeps the free gifts that friends send and ask each other for. It changes its lists at once and reads no reply.
class QVGiftController : public Shared<QVGiftController> {
public:
    static constexpr int kSecondsBetweenGifts = 12 * 3600;

    // Each with "date", "time", "itemId" and the friend's "gameuid".
    using Gifts = std::vector<RefPtr<Dictionary>>;

    // The load-game reply's "gifts".
    void initData(const Dictionary* gifts);
    // All that waits in the gift building: a letter, a box from the postman, and received gifts.
    int getAllGiftsCount() const;
    bool canGetGift() const;

    // The uids are joined by commas.
    void doRequestAction(const std::string& uids, int itemId);
    void doSendAction(const std::string& uids, int itemId);
    // By the place in its list; one beyond the list does nothing.
    void doAcceptAction(int index);
    void doDeleteReciveAction(int index) { settle(reciveList, index, "deleteRecive"); }
    void doAgreeRequest(int index) { settle(requestList, index, "agreeRequest", true); }
    void doDeleteRequestAction(int index) { settle(requestList, index, "deleteRequest", true); }
    // Ends the wait for the next gift; the caller takes the cash.
    void doSpeedUpAction();

    // Whether that item is among the gifts on offer.
    bool isOffered(int itemId) const;
    // The item ids on offer, in their order.
    std::vector<int> offeredItemIds() const;

    Gifts giftList;  // each holds one gift on offer: its item id as the key, "1" as the value
    Gifts reciveList;
    Gifts requestList;
    std::string sendUids;
    std::string requestUids;
    int acceptTime = 0;

private:
    // The server reads an answer to a request with its "action" last.
    static bool settle(Gifts& list, int index, std::string_view action, bool actionLast = false);
};

}  // namespace Tolvane
