/*
 * Holds a table of named samples, each of which brings one dialog or view of the game on screen in
 * a known state. A sample joins an opener, the buttons to press after it and, where needed, an
 * edit of the account. forEachDialog walks the table, starts a farm when the sample needs one and
 * hands the sample to the visitor, which calls open to reach the dialog. Samples without an edit
 * share one running farm, so they have to leave it fit for the next one.
 */
#include "Support/DialogCatalogue.h"

#include "Account.h"
#include "Controller/QVActivityManager.h"
#include "Controller/QVCircusManager.h"
#include "Controller/QVGameController.h"
#include "Controller/QVNpcManager.h"
#include "Model/ItemId.h"
#include "Net/ActivityCommand.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetResult.h"
#include "Net/WireFormat.h"
#include "Scene/Director.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/Activity/QVGuideActivityLayer.h"
#include "View/Dlg/Activity/QVNextDayLoginLayer.h"
#include "View/Dlg/Activity/QVWorShipLayer.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/Chest/QVChestNotFindLayer.h"
#include "View/Dlg/Circus/QVCircusBossLayer.h"
#include "View/Dlg/Circus/QVCircusLayer.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/Compensate/QVCompensateLayer.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Envelope/EnvelopeLayer.h"
#include "View/Dlg/Envelope/GemRewardLayer.h"
#include "View/Dlg/EverydaySpecial/QVDaySpecialThree.h"
#include "View/Dlg/EverydaySpecial/QVDaySpecialTwo.h"
#include "View/Dlg/EverydaySpecial/QVEverydaySpecial.h"
#include "View/Dlg/Facebook/FBShareActivityLayer.h"
#include "View/Dlg/Facebook/FacebookReward.h"
#include "View/Dlg/Facebook/QVFansActivity.h"
#include "View/Dlg/Facebook/QVFbRewardLayer.h"
#include "View/Dlg/FreeGiftBox/QVDailySignInWarn.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "View/Dlg/Friend/QVAddFriendLayer.h"
#include "View/Dlg/FriendSelect/FriendSelectUI.h"
#include "View/Dlg/GlobalActivity/GlobalActivityLayer.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Help/QVHelpLayer.h"
#include "View/Dlg/HerdingDog/QVHerdingDogLayer.h"
#include "View/Dlg/Introduce/QVIntroduceLayer.h"
#include "View/Dlg/Introduce/QVNewbieIntroLayer.h"
#include "View/Dlg/Language/QVLanguageLayer.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Dlg/LimitActivities/QVLimitActivitiesLayer.h"
#include "View/Dlg/Mail/QVNewMailLayer.h"
#include "View/Dlg/MerchantsNpc/QVMerchantsUI.h"
#include "View/Dlg/NewAnimal/NewAniLayer.h"
#include "View/Dlg/NewAnimal/QVNewAnimalChooseLayer.h"
#include "View/Dlg/NewAnimal/QVNewAnimalConfirmLayer.h"
#include "View/Dlg/Notice/QVCharmIntroPop.h"
#include "View/Dlg/Notice/QVVersionUpdateLayer.h"
#include "View/Dlg/Notice/loadScreen.h"
#include "View/Dlg/NpcOrder/QVNpcOrderLayer.h"
#include "View/Dlg/Offers/BuyAndReward.h"
#include "View/Dlg/Offers/CashDiscountUI.h"
#include "View/Dlg/Offers/QVBuyGiftBagLayer.h"
#include "View/Dlg/Offers/QVDiscountLayer.h"
#include "View/Dlg/Offers/QVEnergyBuyLayer.h"
#include "View/Dlg/Offers/QVFirstChargeUI.h"
#include "View/Dlg/Offers/QVGetPigEffects.h"
#include "View/Dlg/Offers/QVGrowthFundLayer.h"
#include "View/Dlg/Offers/QVRechargeGetPig.h"
#include "View/Dlg/Peddler/PeddlerChooseUI.h"
#include "View/Dlg/Peddler/PeddlersBackUI.h"
#include "View/Dlg/Peddler/PeddlersBeginUI.h"
#include "View/Dlg/Peddler/PeddlersBuyTimesUI.h"
#include "View/Dlg/Peddler/PeddlersRestUI.h"
#include "View/Dlg/Peddler/QVPeddlerIntroLayer.h"
#include "View/Dlg/RainbowHorse/RainBowHorseLayer.h"
#include "View/Dlg/RainbowHorse/RainBowHorseLayer2.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Setting/QVChangePortraitLayer.h"
#include "View/Dlg/Setting/QVNoticeSettingLayer.h"
#include "View/Dlg/Setting/QVRenameFarmLayer.h"
#include "View/Dlg/Setting/QVSettingLayer.h"
#include "View/Dlg/SevenDaysReward/SevenDaysRewardLayer.h"
#include "View/Dlg/Shop/QVSpeTreePop.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/Storage/QVFullLayer.h"
#include "View/Dlg/Storage/QVTicketLayer.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterLayer.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "View/Dlg/Tutorial/QVShowAniDlgLayer.h"
#include "View/Dlg/Tutorial/QVTutorialLayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoChest.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace support {
namespace {

using namespace Tolvane;
using namespace std::chrono_literals;
using server::Account;
using server::Json;

// In seconds, the unit in which the account and the game count time here.
constexpr int kDay = 86400;
constexpr int kAppleTree = 210001;
constexpr int kFriend = 4009;

// The farms

Json order(int dataId, int type, const char* input, const char* output) {
    // Goods are written as id:count pairs separated by commas, so "100003:5" asks for five of item
    // 100003.
    return {{"dataid", dataId}, {"order_type", type}, {"order_input", input}, {"order_output", output}};
}

// The base of every farm in the catalogue. A sample's own edit runs after this one, so it can add
// to these values or replace them.
void commonFarm(Account& account) {
    // The wilds and the ornaments would only slow every frame down.
    account.clearWilds();
    account.objects().removeIf(
        [&](const Json& object) { return account.recordOf(object)["in_store"].toInt() == ShopUI::kDecorationTab; });
    // Room enough in both stores, while energy and eggs are set to small fixed amounts, so the
    // pictures do not depend on what the saved farm happens to hold.
    account.player().merge({{"seed_max", 600}, {"material_max", 600}});
    account.set(server::kEnergy, 5);
    account.set(ItemId::kEgg, 3);
    // Merging keeps the events that the farm already has. The doubled reward takes a time instead
    // of a flag, here a day ahead.
    account["events"].merge(
        {{"ContributeActivity", 1}, {"FeteActivity", 1}, {"orderCarDoubleReward", account.now() + kDay}});
    account["orders"]["npc"] = order(10, 2, "100003:5", "coin:101,exp:7");
    // The start lies an hour in the past; withTrainGone moves it three hours into the future to
    // get the other state of the station.
    account["train"] = {{"boxes", Json::array()}, {"reward", "exp:9,item:100028"}, {"start", account.now() - 3600}};
    for (int box = 0; box < 9; ++box) {
        const char* cargo[] = {"320001:4", "100003:5", "334005:2"};
        // Whole division gives three boxes in a row the same cargo: boxes 0 to 2 take 320001:4, 3
        // to 5 take 100003:5 and 6 to 8 take 334005:2. The order ids run from 1001 to 1009.
        account["train"]["boxes"].push(order(1001 + box, 4, cargo[box / 3], "coin:30,exp:2"));
    }
    account["trainRank"]["score"] = 40;
    account["thanks"]["letters"] = Json::array({4001, 4002, 4003, 4004, 4005});
    account["letter"] = {
        {"message", "Sorry for the wait!"}, {"reward", "100020:50"}, {"reward_key", "k"}, {"create_time", 1}};
    account["deReward"] = {{"url", "https://fans.example/"}, {"reward", 7}};
    account["boxData"] = {{"item", "100020:5,100031:2,100021:300,1"}, {"free", "0"}};
    // Only the service time is set, a day ahead. The offers and the resting time come from the
    // edits of the samples that show them.
    account["peddler"] = {{"serviceTime", account.now() + kDay}};
    // The farm must own a wishing well, since the entry is changed in place. withBrokenWell later
    // puts the same two fields back to zero.
    account.objectOf(ItemId::kWishWell)->merge({{"level", 1}, {"grids", 2}});
}

void withLandLocked(Account& account) {
    account["garbages"] = Json::array();
}

void withBrokenWell(Account& account) {
    // Overwrites the level 1 and the two grids that commonFarm has just given the well.
    account.objectOf(ItemId::kWishWell)->merge({{"level", 0}, {"grids", 0}});
}

void withTrainGone(Account& account) {
    account["train"]["start"] = account.now() + 3 * 3600;
}

void withTrainPrize(Account& account) {
    // Merged, not assigned, so the score of 40 from commonFarm stays beside the prize.
    account["trainRank"].merge({{"rewardPoints", 7}, {"rewardTime", 1}});
}

void withPeddlerOffers(Account& account) {
    for (const int count : {5, 7, 9}) {
        // The price follows the count at 34 apiece: 5 cost 170, 7 cost 238 and 9 cost 306. The
        // list starts out absent, because commonFarm assigns the peddler anew with nothing but a
        // service time.
        account["peddler"]["selectItem"].push({{"id", ItemId::kWheat}, {"cnt", count}, {"price", 34 * count}});
    }
}

void withPeddlerResting(Account& account) {
    // A minute ago, so the last use is recent but already past.
    account["peddler"]["perUseTime"] = account.now() - 60;
}

void withLastTaskLeft(Account& account) {
    // Replaces whatever merchants the farm had with a single one, so that the sample knows which
    // tasks are on the list. merchantsTaskDone is the opener that goes with it.
    account["merchants"] = *Json::parse(R"({"list": [{"dataid": 11, "reward": "100021:500", "tasks": [
        {"index": 0, "mission": 810002, "steps": 2}, {"index": 1, "mission": 840001, "steps": 12},
        {"index": 2, "mission": 820001, "steps": 3}]}]})");
    // Counted in days, not in seconds: a time of 172800 gives day 2. It has to be taken from the
    // current time, as a fixed number would go stale.
    account["merchants"]["day"] = account.now() / kDay;
}

void withGoalOver(Account& account) {
    // An hour more than a full week ago: 7 * 86400 + 3600 is 608400 seconds before now.
    account["goals"]["ContributeActivity"] = {{"start", account.now() - 7 * kDay - 3600}, {"count", 150}};
}

void withInvitations(Account& account) {
    // Assigned, not merged, so the events that commonFarm switched on are gone and this is the
    // only one left. withTrainGoal does the same, whereas withPigSale adds its event to the
    // others.
    account["events"] = {{"FacebookFeedActivity", 1}};
    // The count agrees with the three names in the invited list; keep the two in step when
    // changing either.
    account["goals"]["FacebookFeedActivity"] = {{"invited", "a,b,c"}, {"count", 3}, {"claimed", "1"}};
}

void withTrainGoal(Account& account) {
    account["events"] = {{"TrainOrderActivity", 1}};
}

void withPigSale(Account& account) {
    account["events"]["LimitActivity"] = 1;
}

void withWelcomePromotion(Account& account) {
    // Only prepares the account. The opener welcomePromotion still has to ask for the promotion
    // before its dialog can be shown.
    account["events"]["openGuideActivity"] = 1;
    account.player()["loginday"] = 3;
}

void onThirdDay(Account& account) {
    // Two days are already taken, which leaves the third as the next one.
    account["sevenDays"]["get"] = 2;
}

void withCompensation(Account& account) {
    account["compensation"] = 5;
}

// For a sample that uses something up.
void afresh(Account&) {}

// The ways in

template <class View = QVIsoEntity>
View* viewOf(int itemId = 0) {
    // Takes the first view in the stage's own order that has the wanted class. An item id of 0
    // accepts any item of that class, and without a match the result is null.
    for (QVIsoEntity* view : QVGameController::shared()->getIsoStage()->getViews()) {
        auto* match = dynamic_cast<View*>(view);
        if (match && (itemId == 0 || view->getItemId() == itemId)) return match;
    }
    return nullptr;
}

// A view has its picture, and takes taps, only once it has been in sight.
template <class View = QVIsoEntity>
View* inSight(GameDriver& game, int itemId = 0) {
    // The farm must have such a view, as its position is needed to move the camera there. The wait
    // then lasts until the view has got its picture.
    View* view = viewOf<View>(itemId);
    game.lookAt({view->getIsoRect().x, view->getIsoRect().y});
    game.waitUntil([&] { return view->getSkinNode() != nullptr; });
    return view;
}

// As a template it gives each dialog class a function of its own, which the table can name
// directly, as in show<QVHelpLayer>. It suits dialogs that need no data beforehand.
template <class Dialog>
void show(GameDriver& game) {
    game.show(Dialog::shared());
}

// Calls the view's click handler directly instead of sending a touch, so it makes no difference
// what lies over the building on the screen.
template <int kItemId>
void tap(GameDriver& game) {
    inSight(game, kItemId)->onClick();
}

// For views where the class is enough to find one, such as a chest, whatever its item id.
template <class View>
void tapFirst(GameDriver& game) {
    inSight<View>(game)->onClick();
}

// Shows the tools for the view without clicking it, then gives them a second to appear before the
// sample goes on.
template <int kItemId>
void toolMenu(GameDriver& game) {
    ClickTips::shared()->show(inSight(game, kItemId));
    game.wait(1s);
}

// Unlike tap, this goes through a real touch on a map cell, because fields are picked by their
// place and not by an item id.
void tapField(GameDriver& game, Cell cell) {
    game.tap(cell);
    game.wait(1s);
}

template <int kTab>
void shop(GameDriver& game) {
    // The tab is chosen before the shop opens, so that it comes up on the right page.
    ShopUI::shared()->setTabIndex(kTab);
    game.show(ShopUI::shared());
}

// Turns forward by dragging to the left, a fifth of the window at a time: in a window 1000 wide
// the finger goes from 800 to 600. The first wait lets the book open, and the one after each drag
// lets the page come to rest. With no turns only the first wait remains.
void turnPages(GameDriver& game, int turns) {
    const Size window = Director::shared()->getWinSize();
    const Point rightPage{window.width * 0.8f, window.height * 0.6f};
    game.wait(1s);
    for (int turn = 0; turn < turns; ++turn) {
        game.drag(rightPage, rightPage - Point{window.width / 5, 0});
        game.wait(1s);
    }
}

template <int kTurns>
void newspaper(GameDriver& game) {
    // The paper opens from its object on the map, and the pages are turned after that.
    tap<ItemId::kNewspaper>(game);
    turnPages(game, kTurns);
}

template <int kTurns>
void animalBook(GameDriver& game) {
    game.show(QVAnimalBookLayer::shared());
    turnPages(game, kTurns);
}

void zooHouse(GameDriver&) {
    NewAniLayer::openForHouseOnMap();
}

void chooseMate(GameDriver& game) {
    // The dialog is shared and needs its animal and the possible mates before it is shown. Any new
    // animal on the map will do.
    QVNewAnimalChooseLayer::shared()->setPetData(viewOf<QVIsoNewAnimal>(), NewAniLayer::getNewAniArray());
    game.show(QVNewAnimalChooseLayer::shared());
}

void confirmMate(GameDriver& game) {
    // Takes the first of the possible mates, so the list must hold at least one.
    QVNewAnimalConfirmLayer::shared()->initData(viewOf<QVIsoNewAnimal>(), NewAniLayer::getNewAniArray().front());
    game.show(QVNewAnimalConfirmLayer::shared());
}

void circus(GameDriver& game) {
    // The circus is opened on the client's manager, not in the account, and closes an hour from
    // now. The table starts this sample, and the one after it, on a new farm.
    QVCircusManager::shared()->isOpen = true;
    QVCircusManager::shared()->endTime = static_cast<int>(game.now()) + 3600;
    game.show(QVCircusLayer::shared());
    game.wait(2s);
}

// Fills a board of daily offers with made-up data for kDays days, where the second day is the
// current one and the first has been bought.
template <class Board, int kDays>
void specials(GameDriver& game) {
    Json data = {{"lastTime", 90000}, {"nowDay", 2}, {"buydays", "1"}, {"buytimes", 1}, {"nextTime", game.now() + 600}};
    // The prize is filed under the number of days, so it has the key 5 on a five-day board and 10
    // on a ten-day one.
    data["awardDef"][std::to_string(kDays)]["itemList"] = "100020:7";
    for (int day = 1; day <= kDays; ++day) {
        // Each day sells two of a different item: day 1 has 100004:2 and day 5 has 100008:2.
        data["itemDef"][std::to_string(day)] = {
            {"itemList", std::to_string(100003 + day) + ":2"}, {"price", "coin:40"}, {"originalPrice", "coin:90"}};
    }
    // The board takes the game's own dictionaries, so the data is written out as text and read
    // back through the wire format, as a reply would be.
    Board::shared()->setActivityData(WireFormat::read(data.write()));
    game.show(Board::shared());
}

// The mode is a member function that prepares the shared dialog for one kind of offer and returns
// it. The end time and the prices are set first, so they are in place when it runs.
template <CashDiscountUI* (CashDiscountUI::*kMode)()>
void cashOffer(GameDriver& game) {
    CashDiscountUI* offer = CashDiscountUI::shared();
    offer->endTime = static_cast<int>(game.now()) + 3600;
    offer->points = 100;
    offer->price = 2;
    offer->offPrice = 1.2f;
    game.show((offer->*kMode)());
}

void tenDays(GameDriver& game) {
    QVNetCommand* fetch = activityCommand("BuyTenDay", "getUserActivityData");
    // The reply is stored in the manager when it arrives. Settling after the send gives it time to
    // do so before the dialog opens.
    fetch->setSuccessCallback(Callback::create([](Ref* result) {
        const Dictionary& reply = static_cast<QVNetResult*>(result)->reply();
        QVActivityManager::shared()->setFarmSpecialTenData(reply.dictionary("BuyTenDay"));
    }));
    fetch->send();
    game.settle();
    game.show(QVDiscountLayer::shared());
}

void missing(const char* goods, bool canBuy) {
    // The text becomes a dictionary from item to amount, split at commas and then at colons:
    // "100003:3,334005:1" asks for 3 and 1. The bakery serves as the place where the goods are
    // lacking.
    QVWarnLayer::shared()->show(viewOf(ItemId::kBakery), CommUtil::strToDic(goods, ",", ":"), canBuy, false);
}

void stallDetails(GameDriver& game) {
    game.show(TradePopup::shared());
    // The order matters, as each button belongs to the state that the one before it leads to.
    // m_clickBtn comes twice, at the start and again once m_addBtn has been pressed.
    for (const char* button : {"m_clickBtn", "m_item1Btn", "m_addBtn", "m_clickBtn"}) game.press(button);
}

void visitFriend(GameDriver& game, bool market) {
    // Leaves the player's own farm. The samples that do this have an edit, so the next one starts
    // on a new farm and not at the friend's.
    QVGameController::shared()->visitNeighbor(kFriend, "", market);
    game.wait(2s);
}

void friendBar(GameDriver& game) {
    game.press("onFriendBtn");
}

void mysteryBox(GameDriver& game) {
    // The time has to be set before the dialog opens; it lies a day ahead of the game's clock.
    QVStaticData::shared()->setLastTimeOfMysterious(static_cast<int>(game.now()) + kDay);
    game.show(QVNextDayLoginLayer::shared());
}

void friendSelector(GameDriver& game) {
    // The login must be through before the list of friends is opened, hence the settling in
    // between. The gift is chosen before showing as well.
    QVUtilies::fbLogin();
    game.settle();
    FriendSelectUI::shared()->giftItemId = ItemId::kCoin;
    game.show(FriendSelectUI::shared());
}

void parcel(GameDriver& game) {
    // A fixed place on the map, which the table pairs with the edit that empties the list of
    // garbages.
    game.tap(Cell{4, -5});
}

void letterBoxes(GameDriver& game) {
    game.show(QVThanksLetterLayer::shared());
    game.wait(2s);
}

void envelopeDeal(GameDriver& game) {
    GemRewardLayer::shared()->cashAmount = 50;
    game.show(GemRewardLayer::shared());
}

// Stops with the code typed but not sent. The sample for the rewards goes on from here by pressing
// the confirm button.
void giftCode(GameDriver& game) {
    game.show(QVFreeGiftBoxLayer::shared());
    game.press("m_tabBtn3");
    game.press("cdKeyInputLayer");
    game.type("builditbig1");
}

void lotteryPrize(GameDriver& game) {
    tap<ItemId::kLottery>(game);
    game.settle();
    // The middle of the wheel, turned from the popup's own coordinates into those of the screen,
    // where the touches below are given.
    const Point hub = game.popup()->getNode()->convertToWorldSpace({276, 356});
    game.touchDown(hub + Point{0, 150});
    // With y pointing up, the finger starts above the hub and goes clockwise to its right, a
    // quarter turn at a distance of about 150. The game runs a step before each move, so that it
    // sees a movement over several frames and not one jump.
    for (const Point finger : {Point{60, 140}, {110, 110}, {140, 60}, {150, 0}}) {
        game.step();
        game.touchMove(hub + finger);
    }
    game.touchUp();
    // The spin takes its own time, so this waits for the reward button rather than for a fixed
    // while.
    game.waitUntil([&] { return game.shows("getRewardBtn"); });
}

void welcomePromotion(GameDriver& game) {
    // The user id is set before the promotion is requested, and the request has to settle before
    // the dialog is shown.
    QVStaticData::shared()->setFacebookUid("1001");
    QVActivityManager::shared()->guideActivity();
    game.settle();
    game.show(QVGuideActivityLayer::shared());
}

void merchantsTaskDone(GameDriver& game) {
    game.show(TradePopup::shared());
    // Puts something up for sale at the stall first, and only then shows the merchants with the
    // market task as completed. Needs the task list from withLastTaskLeft.
    for (const char* button : {"m_clickBtn", "m_item1Btn", "m_addBtn"}) game.press(button);
    QVMerchantsUI::shared()->setType(QVMerchantsUI::Type::TaskCompleted);
    QVMerchantsUI::shared()->setMissionidType(MissionId::kMarketTrade);
    game.show(QVMerchantsUI::shared());
}

void hudNotices(GameDriver& game) {
    // The end of the offer is set before its button is shown. These are notices on the main screen
    // and not popups, so the sample is marked afresh to keep them out of the following ones.
    CashDiscountUI::shared()->endTime = static_cast<int>(game.now()) + 3600;
    Gui::shared()->showCashDiscountBtn();
    Gui::shared()->updateBuyGiftBagBtn(true);
    Gui::shared()->showFullStorageLayer("crop");
    Gui::shared()->showEnergyRemind();
    game.wait(1s);
}

void guideBubble(GameDriver& game) {
    // Made anew for each call, whereas the other tutorial layers here are shared and only get new
    // data.
    auto* bubble = make<QVIntroduceLayer>();
    bubble->setData("trainGuideFix", true);
    game.show(bubble);
    game.wait(1s);
}

void tutorialFilm(GameDriver& game) {
    QVShowAniDlgLayer::shared()->setData("TutorialBuyChickhouse", "title_buyChickHouse");
    game.show(QVShowAniDlgLayer::shared());
    game.wait(1s);
}

void tutorialChart(GameDriver& game) {
    // The same shared layer as in tutorialFilm, so the data must be set on every call or the
    // earlier content would remain.
    QVShowAniDlgLayer::shared()->setData("Tutorial_FarmSchematic", "title_farmSche");
    game.show(QVShowAniDlgLayer::shared());
    game.wait(1s);
}

void tutorialSchema(GameDriver& game) {
    QVTutorialLayer::shared()->setData("trainGuideFix", "Tutorial_FarmSchematic", {310, 10});
    game.show(QVTutorialLayer::shared());
    game.wait(1s);
}

void tutorialGreeting(GameDriver& game) {
    QVNewbieIntroLayer::shared()->setData("introTip_bgIntro", "");
    game.show(QVNewbieIntroLayer::shared());
    game.wait(1s);
}

using Game = GameDriver&;

// Each entry gives a name, an opener, the buttons to press in turn and an edit of the account.
// Leave the edit out only if the sample leaves the farm as it found it, since its neighbours run
// on the same one. Use afresh when the account needs no change but the sample uses something up.
// Names are searched by part: "train" finds train, train-next and event-trains.
const DialogSample kSamples[] = {
    // The farm
    {"hud", hudNotices, {}, afresh},
    {"hud-visit", [](Game game) { visitFriend(game, false); }, {}, afresh},
    {"tools-ripe-field",
     [](Game game) {
         // The two field samples rely on fixed cells of the veteran farm: this one must hold a
         // ripe crop and {8, 4} must be bare.
         tapField(game, {12, 4});
     }},
    {"tools-empty-field",
     [](Game game) {
         tapField(game, {8, 4});
     }},
    {"tools-tree", toolMenu<kAppleTree>},
    {"tools-workshop", toolMenu<ItemId::kBakery>},
    {"tools-pen", toolMenu<ItemId::kChickenHouse>},
    {"tools-zoo", toolMenu<ItemId::kZooHouse>},
    {"workshop-stars", toolMenu<ItemId::kBakery>, {"onUpgradeInfoClick"}},
    {"level-up", [](Game) { QVLevelUpLayer1::announce(12); }},
    {"level-gate", [](Game) { QVIsoEntity::levelCheck_function(99, localized("levelInfo_peddler")); }},
    {"achievements", tap<ItemId::kHome>},
    {"charm", show<QVCharmIntroPop>},
    {"silo", tap<ItemId::kSeedStorage>},
    {"barn", tap<ItemId::kMaterialStorage>},
    {"barn-upgrade", tap<ItemId::kMaterialStorage>, {"storagebtn"}},
    {"barn-full", [](Game) { QVFullLayer::shared()->show("material"); }},
    {"tickets", show<QVTicketLayer>},
    {"parcel", parcel, {}, withLandLocked},
    {"chest-offer", tapFirst<QVIsoChest>},
    {"chest-prize", tapFirst<QVIsoChest>, {"onBuyBtn"}, afresh},
    {"chest-not-found", show<QVChestNotFindLayer>},
    {"well-repair", tap<ItemId::kWishWell>, {}, withBrokenWell},
    {"well", tap<ItemId::kWishWell>},
    {"well-stars", tap<ItemId::kWishWell>, {"updateBtn"}},

    // The zoo
    {"zoo-house", zooHouse, {"image2"}},
    {"zoo-house-upgrade", zooHouse, {"storagebtn"}},
    {"zoo-mates", chooseMate},
    {"zoo-mate-confirmation", confirmMate},
    {"zoo-book", animalBook<0>},
    {"zoo-book-super", animalBook<4>},
    {"circus-owner", show<QVCircusBossLayer>},
    {"circus", circus, {}, afresh},
    {"rainbow-horse", show<RainBowHorseLayer>},
    {"rainbow-horse-help", show<RainBowHorseLayer2>},
    {"herding-dog", show<QVHerdingDogLayer>},

    // Buying
    {"shop-homes", shop<0>},
    {"shop-animals", shop<1>},
    {"shop-workshops", shop<2>},
    {"shop-trees", shop<3>},
    {"shop-decorations", shop<4>},
    {"special-tree", show<QVSpeTreePop>},
    {"special-forest", show<QVSpecialForestLayer>},
    {"missing-goods", [](Game) { missing("100003:3,334005:1,320001:12", true); }},
    {"missing-coins", [](Game) { RechargeLayer::shared()->showLackCoin(1670); }},
    {"last-seed", [](Game) { missing("320001:1", false); }},
    {"recharge-cash", [](Game) { RechargeLayer::showCash(); }},
    {"recharge-coins", [](Game) { RechargeLayer::showCoin(); }},
    {"energy", show<QVEnergyBuyLayer>},
    {"offer-first-recharge", show<QVFirstChargeUI>},
    {"offer-gift-bag", show<QVBuyGiftBagLayer>},
    {"offer-new-player", cashOffer<&CashDiscountUI::setShowNewUser>},
    {"offer-never-paid", cashOffer<&CashDiscountUI::setShowNeverPay>},
    {"offer-discount", cashOffer<&CashDiscountUI::setShowCashDiscount>},
    {"offer-ten-days", tenDays},
    {"offer-growth-fund", show<QVGrowthFundLayer>},
    {"offer-pig", show<QVRechargeGetPig>},
    {"offer-pig-taken", show<QVGetPigEffects>, {}, afresh},
    {"offer-reward", show<BuyAndReward>},
    {"specials", specials<QVEverydaySpecial, 5>},
    {"specials-five", specials<QVDaySpecialTwo, 5>},
    {"specials-ten", specials<QVDaySpecialThree, 10>},

    // Orders and trade
    {"orders", tap<ItemId::kOrderBoard>, {"card1"}},
    {"orders-waiting", tap<ItemId::kOrderBoard>, {"card2", "trashbtn"}},
    {"visitor", [](Game) { QVNpcOrderLayer::shared()->show(QVNpcManager::shared()->getOrderNpc()); }},
    {"train", tap<ItemId::kStation>, {"box4"}},
    {"train-next", tap<ItemId::kStation>, {}, withTrainGone},
    {"ranking-friends", tap<ItemId::kTrainRanking>, {"m_tabBtn1"}},
    {"ranking-world", tap<ItemId::kTrainRanking>, {"m_tabBtn2"}},
    {"ranking-prize", tap<ItemId::kTrainRanking>, {}, withTrainPrize},
    {"market-sale", show<TradePopup>, {"m_clickBtn", "m_item1Btn"}},
    {"market-details", stallDetails},
    {"market", show<TradePopup>},
    {"market-of-a-friend", [](Game game) { visitFriend(game, true); }, {}, afresh},
    {"newspaper-front", newspaper<0>},
    {"newspaper-inside", newspaper<1>},
    {"newspaper-back", newspaper<3>},
    {"peddler-intro", show<QVPeddlerIntroLayer>},
    {"peddler-begin", show<PeddlersBeginUI>},
    {"peddler-choose", show<PeddlerChooseUI>, {"m_item1Btn"}},
    {"peddler-service", show<PeddlersBuyTimesUI>},
    {"peddler-offers", show<PeddlersBackUI>, {}, withPeddlerOffers},
    {"peddler-rest", show<PeddlersRestUI>, {}, withPeddlerResting},
    {"merchants", show<QVMerchantsUI>},
    {"merchants-exchange", show<QVMerchantsUI>, {"buffBtn"}},
    {"merchants-task-done", merchantsTaskDone, {}, withLastTaskLeft},
    {"merchants-earned", merchantsTaskDone, {"okbtn"}, withLastTaskLeft},
    {"merchants-reward", merchantsTaskDone, {"okbtn", "receiveBtn"}, withLastTaskLeft},

    // Friends and mail
    {"friends", friendBar},
    {"friends-helpers", friendBar, {"onHelpClick"}},
    {"friends-suggested", friendBar, {"onAddFriendClick"}},
    {"friends-invite", show<QVAddFriendLayer>, {"inviteBtn"}},
    {"friends-selector", friendSelector, {"onSelectBtn"}, afresh},
    {"facebook-offer", show<FacebookReward>},
    {"facebook-market", show<QVFbRewardLayer>},
    {"facebook-fans", show<QVFansActivity>},
    {"facebook-share", show<FBShareActivityLayer>},
    {"mail-visitors", show<QVNewMailLayer>, {"m_pTabBtn0"}},
    {"mail-letters", show<QVNewMailLayer>, {"m_pTabBtn1"}},
    {"mail-friends", show<QVNewMailLayer>, {"m_pTabBtn2"}},
    {"mail-gifts", show<QVNewMailLayer>, {"m_pTabBtn3"}},
    {"letter-boxes", letterBoxes},
    {"envelope", show<EnvelopeLayer>},
    {"envelope-deal", envelopeDeal},

    // Gifts and events
    {"sign-in", show<QVFreeGiftBoxLayer>, {"m_tabBtn2"}},
    {"sign-in-make-up", [](Game) { QVDailySignInWarn::shared()->show(1); }},
    {"gift-code", giftCode},
    {"gift-code-rewards", giftCode, {"cdKeyConfirmBtn"}, afresh},
    {"seven-days", show<SevenDaysRewardLayer>, {}, onThirdDay},
    {"mystery-box", mysteryBox},
    {"compensation", show<QVCompensateLayer>, {}, withCompensation},
    {"lottery", tap<ItemId::kLottery>},
    {"lottery-prize", lotteryPrize, {}, afresh},
    {"shrine", show<QVWorShipLayer>},
    {"event-doubled-orders", show<GlobalActivityLayer>, {"m_tabBtn1"}},
    {"event-personal-goal", show<GlobalActivityLayer>, {"m_tabBtn2"}},
    {"event-common-goal", show<GlobalActivityLayer>, {"m_tabBtn3"}},
    {"event-result", show<GlobalActivityLayer>, {"m_tabBtn4"}, withGoalOver},
    {"event-invitations", show<GlobalActivityLayer>, {"m_tabBtn2"}, withInvitations},
    {"event-trains", show<GlobalActivityLayer>, {"m_tabBtn2"}, withTrainGoal},
    {"event-pig-sale", show<QVLimitActivitiesLayer>, {}, withPigSale},
    {"event-welcome", welcomePromotion, {}, withWelcomePromotion},

    // The tutorials
    {"tutorial-greeting", tutorialGreeting},
    {"tutorial-film", tutorialFilm},
    {"tutorial-chart", tutorialChart},
    {"tutorial-schema", tutorialSchema},
    {"tutorial-bubble", guideBubble},

    // Settings and notices
    {"settings", show<QVSettingLayer>},
    {"languages", show<QVLanguageLayer>},
    {"reminders", show<QVNoticeSettingLayer>},
    {"profile", show<QVRenameFarmLayer>},
    {"portraits", show<QVChangePortraitLayer>},
    {"help", show<QVHelpLayer>},
    {"help-topics", show<QVHelpLayer>, {"selectBtn"}},
    {"confirmation", [](Game) { QVConfirmLayer::ask({.info = localized("giveUpTrainOrder")}); }},
    {"new-version", show<QVVersionUpdateLayer>},
    {"loading", show<loadScreen>},
};

void startFarm(GameDriver& game, Start from, void (*edit)(Account&)) {
    // The start is taken by value, so the caller's own stays as it was. Its farm and edit are
    // replaced here, while its other settings are kept.
    from.farm = "veteran";
    // The sample's edit comes second so that it has the last word over the common farm; null means
    // that there is none. It is captured by value because this function's parameters may be gone
    // when it runs.
    from.edit = [edit](Account& account) {
        commonFarm(account);
        if (edit) edit(account);
    };
    game.start(from);
    // Loaded once for each farm, and settled, so that the samples about friends find the data
    // there.
    QVGameController::shared()->doLoadFriendData(true);
    game.settle();
}

}  // namespace

// Settles after the opener, so that replies and animations are done before the first button is
// looked for. The buttons follow in the order listed: merchants-reward needs okbtn before
// receiveBtn.
void DialogSample::open(GameDriver& game) const {
    opener(game);
    game.settle();
    for (const std::string& button : buttons) game.press(button);
}

std::span<const DialogSample> dialogCatalogue() {
    // A view of a table that lasts as long as the program, so it can be kept without a copy.
    return kSamples;
}

// Visits the samples whose name contains the wanted text, in table order. It only prepares the
// farm; the visitor has to call open on the sample itself.
void forEachDialog(GameDriver& game, const Start& from, const std::string& wanted,
                   const std::function<void(const DialogSample&)>& visit) {
    bool isOnCommonFarm = false;
    for (const DialogSample& sample : kSamples) {
        if (sample.name.find(wanted) == std::string::npos) continue;
        // Starting a farm is kept to where it is needed. In a full run hud and hud-visit each get
        // their own, tools-ripe-field starts a common one because the farm before it was edited,
        // and tools-empty-field goes on using that.
        if (sample.edit || !isOnCommonFarm) startFarm(game, from, sample.edit);
        isOnCommonFarm = !sample.edit;
        // On a shared farm the previous sample's dialog may still be open and would cover the
        // next.
        game.closePopups();
        visit(sample);
    }
}

}  // namespace support
