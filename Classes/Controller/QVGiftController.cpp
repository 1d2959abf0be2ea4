/*
 * Keeps the player's gift lists and sends one GiftCmd for each action on them. initData fills the
 * lists from a login's data, and the screens read them directly. Accepting, deleting and answering
 * requests all end in settle, which takes the entry out of its list and sends the fields that
 * identify it. acceptTime alone decides how long the next accept has to wait.
 */
#include "Controller/QVGiftController.h"

#include <algorithm>

#include "Model/NumberList.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Util/CommUtil.h"

namespace Tolvane {

namespace {

QVNetCommand* command(std::string_view action) {
    return QVNetCommand::create("GiftCmd")->add("action", action);
}

Array* uidsOf(const std::string& uids) {
    return Array::createWithTexts(splitText(uids, ','));
}

QVGiftController::Gifts readGifts(const Dictionary& list) {
    const std::vector<Dictionary*> entries = list.dictionaries();
    return {entries.begin(), entries.end()};
}

}  // namespace

void QVGiftController::initData(const Dictionary* gifts) {
    // With no data the lists and the wait stay as they were.
    if (!gifts) return;
    giftList.clear();
    for (const auto& offered : gifts->section("giftList")) {
        Dictionary* gift = giftList.emplace_back(Dictionary::create());
        // The offered value becomes the key, so an offer of 1001 is stored as {"1001": "1"};
        // isOffered and offeredItemIds both work on that key.
        gift->setText(textOf(offered.value), "1");
    }
    reciveList = readGifts(gifts->section("giftRecive"));
    requestList = readGifts(gifts->section("giftRequest"));
    for (const auto& uid : gifts->section("giftSendUids")) NumberList::append(sendUids, textOf(uid.value));
    for (const auto& uid : gifts->section("giftRequestUids")) NumberList::append(requestUids, textOf(uid.value));
    if (const Ref* time = gifts->section("giftSelf").object("acceptTime")) acceptTime = intOf(time);
}

int QVGiftController::getAllGiftsCount() const {
    const Dictionary* letter = gameSession()->getgodReward();
    // The letter counts only if it was made before the player's last login.
    const bool hasLetter = letter && letter->intValue("create_time") < activePlayer()->lastlogintime;
    return (hasLetter ? 1 : 0) + Dictionary::orEmpty(gameSession()->getGiftCardReward()).count() +
           static_cast<int>(reciveList.size());
}

bool QVGiftController::canGetGift() const {
    // The comparison is strict: after an accept at 100000 the next one is possible from 143201 on.
    return !reciveList.empty() && CommUtil::getCurrentTime() - kSecondsBetweenGifts > acceptTime;
}

bool QVGiftController::isOffered(int itemId) const {
    return std::ranges::any_of(giftList, [&](const Dictionary* gift) { return gift->contains(itemId); });
}

std::vector<int> QVGiftController::offeredItemIds() const {
    std::vector<int> ids;
    for (const Dictionary* gift : giftList) {
        for (const std::string& key : gift->keys()) ids.push_back(toInt(key));
    }
    return ids;
}

void QVGiftController::doRequestAction(const std::string& uids, int itemId) {
    command("request")->add("itemId", itemId)->add("uidList", uidsOf(uids))->send();
    NumberList::append(requestUids, uids);
}

void QVGiftController::doSendAction(const std::string& uids, int itemId) {
    QVNetCommand::create("GiftCmd")->add("itemId", itemId)->add("uidList", uidsOf(uids))->add("action", "send")->send();
    NumberList::append(sendUids, uids);
}

// The wait for the next gift starts before the command is built.
void QVGiftController::doAcceptAction(int index) {
    // settle checks the index too, but only after acceptTime has changed; without this line a bad
    // index would restart the wait though no gift was taken.
    if (index < 0 || index >= std::ssize(reciveList)) return;
    acceptTime = CommUtil::getCurrentTime();
    settle(reciveList, index, "accept");
}

void QVGiftController::doSpeedUpAction() {
    acceptTime = CommUtil::getCurrentTime() - kSecondsBetweenGifts;
    command("speedUp")->send();
}

bool QVGiftController::settle(Gifts& list, int index, std::string_view action, bool actionLast) {
    if (index < 0 || index >= std::ssize(list)) return false;
    // Holds a reference of its own, because the erase below drops the one in the list and the
    // fields are read after that.
    const RefPtr<Dictionary> gift = list[index];
    list.erase(list.begin() + index);
    QVNetCommand* settling = actionLast ? QVNetCommand::create("GiftCmd") : command(action);
    settling->add("date", gift->text("date"))
        ->add("itemId", gift->text("itemId"))
        ->add("uidList", Array::createWithTexts({gift->text("gameuid")}));
    if (actionLast) settling->add("action", action);
    settling->send();
    return true;
}

}  // namespace Tolvane
