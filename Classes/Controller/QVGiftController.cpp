#include "Controller/QVGiftController.h"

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

void sendToFriends(std::string_view action, const std::string& uids, int itemId) {
    command(action)->add("itemId", itemId)->add("uidList", Array::createWithTexts(splitText(uids, ',')))->send();
}

QVGiftController::Gifts readGifts(const Dictionary& list) {
    const std::vector<Dictionary*> entries = list.dictionaries();
    return {entries.begin(), entries.end()};
}

}  // namespace

void QVGiftController::initData(const Dictionary* gifts) {
    if (!gifts) return;
    giftList.clear();
    for (const auto& offered : gifts->section("giftList")) giftList.push_back(intOf(offered.value));
    reciveList = readGifts(gifts->section("giftRecive"));
    requestList = readGifts(gifts->section("giftRequest"));
    for (const auto& uid : gifts->section("giftSendUids")) NumberList::append(sendUids, textOf(uid.value));
    for (const auto& uid : gifts->section("giftRequestUids")) NumberList::append(requestUids, textOf(uid.value));
    if (const Ref* time = gifts->section("giftSelf").object("acceptTime")) acceptTime = intOf(time);
}

int QVGiftController::getAllGiftsCount() const {
    const Dictionary* letter = gameSession()->getgodReward();
    const bool hasLetter = letter && letter->intValue("create_time") < activePlayer()->lastlogintime;
    return (hasLetter ? 1 : 0) + Dictionary::orEmpty(gameSession()->getGiftCardReward()).count() +
           static_cast<int>(reciveList.size());
}

bool QVGiftController::canGetGift() const {
    return !reciveList.empty() && CommUtil::getCurrentTime() - kSecondsBetweenGifts > acceptTime;
}

void QVGiftController::doRequestAction(const std::string& uids, int itemId) {
    sendToFriends("request", uids, itemId);
    NumberList::append(requestUids, uids);
}

void QVGiftController::doSendAction(const std::string& uids, int itemId) {
    sendToFriends("send", uids, itemId);
    NumberList::append(sendUids, uids);
}

void QVGiftController::doAcceptAction(int index) {
    if (settle(reciveList, index, "accept")) acceptTime = CommUtil::getCurrentTime();
}

void QVGiftController::doSpeedUpAction() {
    acceptTime = CommUtil::getCurrentTime() - kSecondsBetweenGifts;
    command("speedUp")->send();
}

bool QVGiftController::settle(Gifts& list, int index, std::string_view action) {
    if (index < 0 || index >= std::ssize(list)) return false;
    const RefPtr<Dictionary> gift = list[index];
    list.erase(list.begin() + index);
    command(action)
        ->add("date", gift->text("date"))
        ->add("itemId", gift->text("itemId"))
        ->add("uidList", Array::createWithTexts({gift->text("gameuid")}))
        ->send();
    return true;
}

}  // namespace Tolvane
