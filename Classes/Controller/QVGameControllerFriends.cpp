// Friend lists, mail and the newspaper.

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Ext/Notifications.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/ReadFields.h"
#include "Net/Commands.h"
#include "Net/QVNetCommandBatch.h"
#include "Net/QVNetDefault.h"
#include "Util/CommUtil.h"
#include "Util/QVFacebookRequestResult.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Newspaper/Newspaper.h"

namespace Tolvane {

namespace {

constexpr int kRecommendationsPerRow = 2;

// The parts of a message about a mating; the last may be missing.
constexpr const char* kMessageFields[] = {"time", "fuid", "fyanimal", "manimal", "fbanimal", "name"};

// The shape in which both the player and the friends are sent to the server: "id" and "alias".
Dictionary* facebookPerson(const std::string& id, const std::string& name) {
    Dictionary* person = Dictionary::create();
    person->setText("id", id);
    person->setText("alias", name);
    return person;
}

// None for a text with too few parts.
Dictionary* readAnimalMessage(std::string_view text) {
    const std::vector<std::string> parts = splitText(text, ':');
    // Only the name may be missing. Four parts give 4 + 1 = 5, below the 6 fields, and are
    // refused; five parts pass. Parts beyond the sixth are ignored by the loop.
    if (parts.size() + 1 < std::size(kMessageFields)) return nullptr;
    Dictionary* message = Dictionary::create();
    for (std::size_t i = 0; i < parts.size() && i < std::size(kMessageFields); ++i) {
        message->setText(kMessageFields[i], parts[i]);
    }
    message->setText("type", "animalmessage");
    return message;
}

}  // namespace

// Does nothing before login, which a non-zero auth code stands for, not even with force. Force
// only overrides the check that the list is already loaded.
void QVGameController::doLoadFriendData(bool force) {
    const bool isLoggedIn = QVNetDefault::getIntValueForKey(QVNetDefault::kAuthCode) != 0;
    if (!isLoggedIn || (m_isFriendListLoaded && !force)) return;
    QVNetCommand::create("GetFriendList")->onSuccess(this, &QVGameController::onLoadFriendListSuccess)->send();
}

void QVGameController::onLoadFriendListSuccess(QVNetResult* result) {
    // When the session does not accept the reply the flag stays as it was, so after a failed first
    // load the next call asks again.
    if (!gameSession()->initFriendList(result)) return;
    m_isFriendListLoaded = true;
    SafeNotificationCenter::shared()->postNotification(Notification::kFriendListLoaded);
}

void QVGameController::doLoadRecommendFriendData() {
    // There is no way to force a reload here: once a list has arrived, further calls send nothing.
    if (m_isRecommendListLoaded) return;
    QVNetCommand::create(Command::kAddFriendActivity)
        ->add("action", "getUserActivityData")
        ->onSuccess(this, &QVGameController::onLoadRecommendFriendListSuccess)
        ->send();
}

void QVGameController::onLoadRecommendFriendListSuccess(QVNetResult* result) {
    Array players;
    for (Dictionary* player : result->reply().dictionaries()) {
        // Each player starts out as not yet added, whatever the reply says under this key.
        player->setText("hasAdded", "0");
        players.add(player);
    }
    gameSession()->recommendFriends = CommUtil::convertArr2Arr(&players, kRecommendationsPerRow, true);
    // Set before the notification goes out, so listeners that ask getIsRecommendFriendListLoaded()
    // already get true.
    m_isRecommendListLoaded = true;
    SafeNotificationCenter::shared()->postNotification(Notification::kRecommendFriendListLoaded);
}

void QVGameController::sendBindAndFriendCommand(Ref* facebookResult, Callback* onBound) {
    // Runs for whatever object was passed, even one that is not a profile; the binding below needs
    // a QVFacebookRequestResult.
    gameSession()->removeNoFBfriend(facebookResult);
    const auto* profile = dynamic_cast<QVFacebookRequestResult*>(facebookResult);
    if (!profile) return;
    QVStaticData::shared()->setFacebookUid(profile->getUserID());

    QVNetCommand* bind = QVNetCommand::create(Command::kBindFacebook)->add("fbUid", profile->getUserID());
    // The callback belongs to the binding alone; the outcome of the friend report is not passed to
    // the caller.
    bind->setSuccessCallback(onBound);
    Array* friends = Array::create();
    for (const _QVFriendInfoEntity& person : profile->getFriendList()) {
        friends->add(facebookPerson(person.getUid(), person.getUserName()));
    }

    // Both commands travel in one batch, with the binding placed ahead of the friends that are
    // reported for it.
    QVNetCommandBatch* batch = QVNetCommandBatch::create();
    batch->addCommand(bind);
    batch->addCommand(QVNetCommand::create("relation/AddFacebookCenterFriend")
                          ->add("self", facebookPerson(profile->getUserID(), profile->getUserName()))
                          ->add("f_list", friends));
    batch->send();
}

void QVGameController::setMessage(int key, std::string text) {
    // A linear search in a vector instead of a map, because the order of first telling has to
    // survive. A known house has its whole text replaced, not extended.
    const auto house = std::ranges::find(m_friendMessages, key, &std::pair<int, std::string>::first);
    if (house == m_friendMessages.end()) {
        m_friendMessages.emplace_back(key, std::move(text));
    } else {
        house->second = std::move(text);
    }
}

// Each house's text holds messages separated by commas, with fields separated by colons. From
// "100:7:1:2:3,5:6" the first becomes a message with time 100 and fuid 7 and without a name; the
// second has only two parts and is dropped. The array is built anew on each call.
Array* QVGameController::getMessage() const {
    Array* messages = Array::create();
    for (const auto& [house, texts] : m_friendMessages) {
        for (const std::string& text : splitText(texts, ',')) {
            if (Dictionary* message = readAnimalMessage(text)) messages->add(message);
        }
    }
    return messages;
}

void QVGameController::parseNewspaperListData(const Dictionary* data) {
    const Dictionary* mailbox = Dictionary::orEmpty(data).dictionary("mailbox");
    // Without a mailbox the newspaper stays as it is, also when there is no data at all.
    if (!mailbox) return;
    Newspaper* paper = Newspaper::shared();
    paper->coinTime = mailbox->intValue("coinTime");
    paper->callTime = mailbox->intValue("callTime");
    Dictionary* offers = mailbox->dictionary("trade");
    // The two times above are taken even if no offers came. An empty list must stop here, since
    // the daily deal is read from the first offer; the earlier offers then remain.
    if (!offers || offers->empty()) return;
    paper->setNextNewsPaperList(offers);
    // The first offer is the daily deal.
    readIfSent(offers->section(0), "itemcnt", paper->dailyDealStock);
}

void QVGameController::readNewspaperList(QVNetResult* result) {
    parseNewspaperListData(result->getResultData());
}

bool QVGameController::_hasGiftBox() const {
    return gameSession()->getgodReward() != nullptr;
}

bool QVGameController::_isShowGiftBox() const {
    // The check for a gift box comes first because the reward may be null. The comparison is
    // strict: a reward created in the same second as the last login, or after it, is not shown.
    return _hasGiftBox() && gameSession()->getgodReward()->intValue("create_time") < activePlayer()->lastlogintime;
}

}  // namespace Tolvane
