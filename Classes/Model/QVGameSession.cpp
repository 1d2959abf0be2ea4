// Reading the login and load-game replies.

#include "Model/QVGameSession.h"

#include <algorithm>

#include "Controller/QVGiftController.h"
#include "Controller/QVGlobalActivityController.h"
#include "Controller/QVMonkeyManager.h"
#include "Controller/QVShareActivityController.h"
#include "Model/QVPlayer.h"
#include "Model/ReadFields.h"
#include "Net/ActivityCommand.h"
#include "Net/Commands.h"
#include "SNS/SNSPlatform.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVStaticData.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/Gui/Gui.h"

namespace Tolvane {

namespace {

constexpr int kLastTutorialLevel = 5;
constexpr int kMostDailyReminders = 30;
constexpr int kDaysUntilInactive = 4;
constexpr char kFetchActivity[] = "getUserActivityData";

// The server's own reminders do not count against the limit on the game's.
void sendServerReminder(const std::string& text, int delay, const std::string& key) {
    QVLocalNotification::shared()->send(text, delay, key);
    QVLocalNotification::shared()->resetNotifySendCount();
}

// "repeat" includes the first reminder: 3 gives "notifyMsg" after the delay, then "notifyMsg1" and
// "notifyMsg2" one and two days later. With 0 or 1 only the first is sent, and the cap holds the
// series to 30. The message for inactive players comes on top, four days after the first.
void scheduleServerReminders(const Dictionary& plan) {
    const int delay = plan.intValue("time");
    sendServerReminder(plan.text("message"), delay, "notifyMsg");
    for (int day = 1; day < std::min(plan.intValue("repeat"), kMostDailyReminders); ++day) {
        sendServerReminder(plan.text("message"), delay + day * kSecondsPerDay, "notifyMsg" + std::to_string(day));
    }
    sendServerReminder(plan.text("message_inactive"), delay + kDaysUntilInactive * kSecondsPerDay, "message_inactive");
}

// Merges: entries already in the target stay unless the source has the same key.
void copyEntries(const Dictionary& from, Dictionary& to) {
    for (const auto& [key, value] : from) to.set(key, value);
}

}  // namespace

QVGameSession* QVGameSession::create() {
    return make<QVGameSession>();
}

QVGameSession::QVGameSession() {
    // These tables exist from the start, so the loaders can write to them without a null check.
    // Those filled by readIfSent() or a setter, such as lotteryData, may still be null.
    for (RefPtr<Dictionary>* table :
         {&cropPackage, &materialPackage, &ticketPackage, &channelFriends, &npcBuyState, &deReward, &signinImages}) {
        *table = makeRef<Dictionary>();
    }
    gfConf = makeRef<Array>();
    recommendFriends = makeRef<Array>();
}

// Defined here, where QVPlayer.h is included, because the header only forward declares the class
// that the friend lists hold.
QVGameSession::~QVGameSession() = default;

bool QVGameSession::isActivityOpen(std::string_view name) const {
    return openparams.find(name) != std::string::npos;
}

// Has to run before setLoadGameData(), whose requestActivities() looks up the openparams stored
// here. The active player must exist by then, as its last login time is read.
void QVGameSession::setLoginData(const Dictionary* login) {
    if (!login) return;
    isnew = login->intValue("isnew");
    openparams = login->text("openparams");
    readIfSent(*login, "payActivityData", payActivityData);
    loadChinaOffer(login->dictionary("payActivityDataCN"));
    readIfSent(*login, "firstBuyPackageActivity", firstBuyPackageActivity);
    readIfSent(*login, "seedMaterial", seedMaterial);
    readIfSent(*login, "freightMaterial", freightMaterial);
    readIfSent(*login, "shopItemLimit", shopItemLimit);
    QVGlobalActivityController::shared()->initData();
    QVShareActivityController::shared()->initData();
    // Assigned even when the reply has no "godReward", which then clears the field.
    setgodReward(login->dictionary("godReward"));

    // The count of gifts sent is per day, so the first login on a new day resets it.
    if (!CommUtil::isInSameDay(activePlayer()->lastlogintime)) QVStaticData::shared()->setInt("send_gift_times", 0);
    if (isnew) QVStaticData::shared()->setFeedGuide(true);
    if (const Dictionary* plan = login->dictionary("pushnotify")) scheduleServerReminders(*plan);
}

// Can only open the offer: cnPayActivityOpen starts at 1 and becomes 0 when the offer is running
// and not bought yet. Both ends are exclusive, so a start of 100 and an end of 200 cover 101 to
// 199.
void QVGameSession::loadChinaOffer(const Dictionary* offer) {
    if (!offer || SNSPlatform::shared()->isGoogleOrIosChannal()) return;
    const int now = CommUtil::getCurrentTime();
    const bool running = offer->intValue("startTime") < now && now < offer->intValue("endTime");
    if (running && offer->intValue("isBuy") == 0) cnPayActivityOpen = 0;
}

void QVGameSession::setLoadGameData(const Dictionary* data) {
    if (!data) return;
    // Reset here because loadGuides() leaves the flag alone when the reply has no "useGuide1".
    useGuide1 = 0;
    loadGuides(*data);
    readIfSent(*data, "paylevel", paylevel);
    readIfSent(*data, "express", peddlersData);
    // Appends to the list, so it counts on one load per session object; unlockItems in loadShop()
    // does too.
    for (const auto& price : data->section("expressPrice")) expressPrice.push_back(textOf(price.value));
    requestActivities();
    loadTrain(*data);
    loadOffers(*data);
    QVMonkeyManager::shared()->setMonkeyInfo(data->dictionary("monkey"));
    loadMarket(*data);
    loadGifts(*data);
    loadOrders(*data);
    loadSignIn(*data);
    loadCollections(*data);
    loadShop(*data);
    loadPackage(data->section("package"));
    loadGamesOfChance(*data);
}

void QVGameSession::loadGuides(const Dictionary& data) {
    readIfSent(data, "guideInfo", guideInfo);
    readIfSent(data, "guideInfo1", guideInfo1);
    if (data.contains("useGuide1")) {
        // A player at level 5 still gets the server's value; from level 6 on the tutorial is off.
        useGuide1 = activePlayer()->level > kLastTutorialLevel ? 0 : data.intValue("useGuide1");
    }
    // Comes last so that any finished feature guide overrules the flag just read.
    if (!guideInfo.empty()) useGuide1 = 0;
}

// Asks only for activities named in openparams. The answers arrive later in the callbacks, so
// setLoadGameData() goes on without them.
void QVGameSession::requestActivities() {
    if (isActivityOpen("MissionActivity")) {
        activityCommand("MissionActivity", kFetchActivity)->onSuccess(this, &QVGameSession::getSaleCallBack)->send();
    }
    if (isActivityOpen("FeteActivity")) {
        activityCommand("FeteActivity", kFetchActivity)->onSuccess(this, &QVGameSession::getbaseCallBack)->send();
    }
    if (isActivityOpen("DailyMission")) {
        QVNetCommand::create(Command::kDailyMission)
            ->add("action", kFetchActivity)
            ->onSuccess(this, &QVGameSession::merchantsCallBack)
            ->send();
    }
}

// Stores nothing from the reply; the presence of its section is just the signal to refresh the
// HUD.
void QVGameSession::getSaleCallBack(QVNetResult* result) {
    if (!result || !result->reply().dictionary("MissionActivity")) return;
    Gui::shared()->updateSaleButtonTip();
    Gui::shared()->updateLevelBar();
}

void QVGameSession::getbaseCallBack(QVNetResult* result) {
    const Dictionary* fete = result ? result->reply().dictionary("FeteActivity") : nullptr;
    // A failed or incomplete reply leaves the earlier values in place.
    if (!fete) return;
    feteNowDay = fete->intValue("nowDay");
    feteClickday = fete->intValue("clickday");
    fetePoints = fete->intValue("points");
    feteTimes = fete->text("fetetimes");
    feteNextTime = fete->text("nextTime");
    feteNeed = fete->text("need");
}

void QVGameSession::loadOffers(const Dictionary& data) {
    const auto firstRechargeKeys = {"rechargeValue", "rechargeRewardcount", "rechargeRewarditem", "rechargeStart"};
    // All four keys or none: a partial offer would mix new fields with old ones.
    if (std::ranges::all_of(firstRechargeKeys, [&data](const char* key) { return data.contains(key); })) {
        rechargeValue = data.text("rechargeValue");
        rechargeRewardcount = data.text("rechargeRewardcount");
        rechargeRewarditem = data.text("rechargeRewarditem");
        rechargeStart = data.intValue("rechargeStart");
    }
    if (const Dictionary* fund = data.dictionary("GFActivity")) loadGrowthFund(*fund);
}

// Each "conf" entry maps a level to "itemId:count". As the first entry, "10" with "1001:5" becomes
// index 0, level 10, itemId 1001, itemCount 5. The index is the count before the row is added,
// hence its position in gfConf, which is cleared first so that a reload does not double the rows.
void QVGameSession::loadGrowthFund(const Dictionary& fund) {
    gfConf->clear();
    for (const auto& [level, reward] : fund.section("conf")) {
        const std::vector<std::string> parts = splitText(textOf(reward), ':');
        Dictionary* row = Dictionary::create();
        row->setInt("index", gfConf->count());
        row->setInt("level", toInt(level));
        row->setInt("itemCount", numberAt(parts, 1));
        row->setInt("itemId", numberAt(parts, 0));
        gfConf->add(row);
    }
    readIfSent(fund, "buylv", gfBuylv);
    readIfSent(fund, "get", gfGet);
    readIfSent(fund, "close", gfClose);
}

void QVGameSession::loadMarket(const Dictionary& data) {
    // First, because the cells are marked by it.
    copyEntries(data.section("npcBuyState"), *npcBuyState);
    const Dictionary* stall = data.dictionary("tradelist");
    // Without a stall the cells and advertisement fields stay as they are, though the NPC's
    // purchases above have been merged.
    if (!stall) return;
    readIfSent(*stall, "ad_cdstart", adCdStart);
    readIfSent(*stall, "point_time", pointTime);
    initTradeList(stall);
}

void QVGameSession::loadGifts(const Dictionary& data) {
    if (const Dictionary* cards = data.dictionary("giftCardInfo")) {
        // When "giftCardInfo" is sent, a part missing from it sets its field to null; without
        // "giftCardInfo" both fields keep their values.
        setThanksLetterData(cards->dictionary("giftInfo"));
        setGiftCardReward(cards->dictionary("gift"));
    }
    if (Dictionary* gifts = data.dictionary("gifts")) {
        setGiftMsgList(gifts);
        // The controller is handed the same dictionary that giftMsgList now holds.
        QVGiftController::shared()->initData(gifts);
    }
    copyEntries(data.section("deReward"), *deReward);
}

void QVGameSession::loadOrders(const Dictionary& data) {
    readIfSent(data, "NPCOrderDoubleActivity_Buff", npcOrderDoubleBuff);
    // Called even without an "orderlist", so initOrderList() has to accept null. The NPC's orders,
    // by contrast, change only when sent.
    initOrderList(data.dictionary("orderlist"));
    if (Dictionary* list = data.dictionary("npcOrderlist")) {
        // Kept in both forms, the raw dictionary and the records read from it, which must be
        // replaced together.
        npcOrderlist = list;
        npcOrders = readRecords<QVUserOrder>(list);
    }
}

void QVGameSession::loadSignIn(const Dictionary& data) {
    if (const Dictionary* month = data.dictionary("SignInActivity")) {
        userSignin = makeRef<QVUserSignIn>();
        userSignin->setData(month);
        int position = 0;
        for (const auto& award : Dictionary::orEmpty(userSignin->awardDef)) {
            const std::string& text = textOf(award.value);
            Dictionary* image = Dictionary::create();
            // The award text starts with the image id: "1001:2" gives "1001". Without a colon,
            // find() returns npos and the whole text is taken.
            image->setText("imageid", text.substr(0, text.find(':')));
            signinImages->set(position++, image);
        }
    }
    if (const Dictionary* week = data.dictionary("LoginSevenDayActivity")) {
        lastday = week->intValue("lastday");
        today = week->intValue("today");
        sevenDayGet = week->intValue("get");
    }
}

void QVGameSession::loadCollections(const Dictionary& data) {
    // A list that is sent replaces the old records as a whole; otherwise they stay.
    if (const Dictionary* list = data.dictionary("achievementlist")) {
        achievements = readRecords<QVUserAchievement>(list);
    }
    if (const Dictionary* book = data.dictionary("collectionInfo")) pictures = readRecords<QVUserPicture>(book);
}

void QVGameSession::loadShop(const Dictionary& data) {
    readIfSent(data, "saleItems", saleItems);
    if (const Dictionary* rows = data.dictionary("rechargeCash")) _initRechargeData(rechargeCash, *rows);
    if (const Dictionary* rows = data.dictionary("rechargeCoin")) _initRechargeData(rechargeCoin, *rows);
    for (const Dictionary* entry : data.section("unlock_item_list").dictionaries()) {
        unlockItems.push_back(entry->text("itemid"));
    }
}

void QVGameSession::loadGamesOfChance(const Dictionary& data) {
    readIfSent(data, "treeRate", treeRate);
    if (Dictionary* lottery = data.dictionary("lotteryData")) {
        const Dictionary& wheels = lottery->section("wheels");
        // Looks the prizes up by number, from 0 to count - 1, so that their order does not depend
        // on how the dictionary iterates. Numbers without an object are skipped.
        Array* inOrder = Array::create();
        for (int i = 0; i < wheels.count(); ++i) {
            if (Ref* prize = wheels.object(i)) inOrder->add(prize);
        }
        // Stored inside the lottery data itself, so whoever calls getLotteryData() finds the
        // ordered list next to "wheels".
        lottery->set("wheelsArr", inOrder);
        setLotteryData(lottery);
    }
    readIfSent(data, "boxData", chestData);
    readIfSent(data, "rainbowHorseData", rainbowHorseData);
}

}  // namespace Tolvane
