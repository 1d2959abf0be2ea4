// The activity manager's say on the paid offers and on the offer to bind Facebook.

#include "Controller/QVActivityManager.h"
#include "Controller/QVGameController.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "SNS/SNSPlatform.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/Facebook/FacebookReward.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Offers/CashDiscountUI.h"

namespace Tolvane {

namespace {

// The first recharge is offered from this level on, the gift package and the discounts only above
// it, so from 6.
constexpr int kFirstOfferLevel = 5;
constexpr int kLastNewUserLevel = 10;

// A user setting: when the discount's hour began, or "complete".
constexpr char kDiscountStart[] = "cashDiscount";
constexpr char kComplete[] = "complete";
constexpr int kDiscountSeconds = kSecondsPerHour;
constexpr int kDiscountRepeatSeconds = 7 * kSecondsPerDay;

bool mayHaveDiscount() {
    return activePlayer()->level > kFirstOfferLevel && QVGlobalData::shared()->config.channelId == "googleplay";
}

// Callers fill in the shared dialog first, because with `show` it opens right here.
void announceDiscount(bool show) {
    if (show) CashDiscountUI::shared()->open();
    Gui::shared()->showCashDiscountBtn();
}

// Null both when the session has no package and when it has been closed, so callers need one
// check.
Dictionary* enabledFirstBuyPackage() {
    Dictionary* package = gameSession()->firstBuyPackageActivity;
    return package && package->text("enable") == "true" ? package : nullptr;
}

}  // namespace

void QVActivityManager::updateFirstRecharge() {
    const QVPlayer* player = activePlayer();
    // Cleared first, so the early return for levels below 5 leaves no offer standing from an
    // earlier call.
    m_offersFirstRecharge = false;
    if (player->level < kFirstOfferLevel) return Gui::shared()->updateFirstRechargeBtn(false);
    // One purchase of any kind ends this offer, as the count must be exactly 0.
    m_offersFirstRecharge = m_switches->intValue("firstpayact") > 0 && player->paycount == 0;
    if (m_offersFirstRecharge) doFirstRecharge();
}

void QVActivityManager::doFirstRecharge() {
    Gui::shared()->updateFirstRechargeBtn(true);
}

// Runs at each start, so the offer follows the player's current level, purchases and cash.
void QVActivityManager::updateFirstBuyPackage() {
    const QVPlayer* player = activePlayer();
    const Dictionary* package = enabledFirstBuyPackage();
    m_offersFirstBuyPackage = false;
    if (package && player->paycount == 0 && player->level > kFirstOfferLevel) {
        // With a limit of 100, a player with 99 points gets the offer and one with 100 does not. A
        // limit of 0 means no ceiling, and a negative one rules the offer out.
        const int cashLimit = package->section("config").intValue("limit");
        m_offersFirstBuyPackage = cashLimit == 0 || (cashLimit > 0 && player->points < cashLimit);
    }
    // Once up, the button stays for the login; a relogin takes it down (QVGameController::relogin).
    if (m_offersFirstBuyPackage) Gui::shared()->showBuyGiftBagBtn(true);
}

// The change goes into the session's own package, not just the flag. Otherwise the next
// updateFirstBuyPackage would find it enabled and offer it again.
void QVActivityManager::closeFirstBuyPackage() {
    Dictionary* package = enabledFirstBuyPackage();
    if (!package) return;
    package->setText("enable", "false");
    m_offersFirstBuyPackage = false;
}

// The discount runs for one hour from the stored start, then rests until a week after that start.
// A call outside the hour shows nothing, whatever `show` says.
void QVActivityManager::doCashDiscountAct(bool show) {
    QVStaticData* settings = QVStaticData::shared();
    const std::string stored = settings->getString(kDiscountStart);
    if (stored == kComplete) return;
    // From the second purchase on the discount is over for good: the stored word stops later calls
    // at the check above.
    if (activePlayer()->paycount > 1) return settings->setString(kDiscountStart, kComplete);
    if (m_switches->intValue("newpayact") != 1 || !mayHaveDiscount()) return;

    const int now = CommUtil::getCurrentTime();
    // On the very first check the hour starts now, so the discount shows at once.
    const int start = stored.empty() ? now : toInt(stored);
    // After a week the hour starts again, to be shown at the next check.
    if (stored.empty() || now - start >= kDiscountRepeatSeconds)
        settings->setString(kDiscountStart, std::to_string(now));
    // With a start at 1000 the discount shows up to 4599. From 605800 on a check stores a new
    // start but still measures from the old one, so it stops here, and the check after it shows
    // the discount.
    if (now - start >= kDiscountSeconds) return;
    CashDiscountUI* dialog = CashDiscountUI::shared();
    // Counted from the stored start, so reopening the dialog does not lengthen the hour.
    dialog->endTime = start + kDiscountSeconds;
    // mayHaveDiscount has already ruled out levels up to 5, so the first form is for levels 6 to
    // 10 and the second for 11 and up.
    activePlayer()->level <= kLastNewUserLevel ? dialog->setShowNewUser() : dialog->setShowNeverPay();
    announceDiscount(show);
}

void QVActivityManager::doCashDiscountActNew(bool show) {
    const Dictionary* offer = gameSession()->payActivityData;
    if (!offer || m_switches->intValue("pointsoff") != 1 || !mayHaveDiscount()) return;
    // For players who have paid at least once, and only while purchases are left: with canBuyCount
    // 3, a joinCount of 3 ends the offer.
    if (activePlayer()->paycount < 1 || offer->intValue("joinCount") >= offer->intValue("canBuyCount")) return;
    // This is the same shared dialog that doCashDiscountAct fills, so whichever runs later decides
    // what it shows.
    CashDiscountUI* dialog = CashDiscountUI::shared()->setShowCashDiscount();
    dialog->endTime = offer->intValue("endTime");
    dialog->productId = offer->text("productId");
    dialog->price = offer->floatValue("price");
    dialog->offPrice = offer->floatValue("offPrice");
    dialog->points = offer->intValue("points");
    announceDiscount(show);
}

bool QVActivityManager::isCanShowFbRelated() {
    return SNSPlatform::shared()->isGoogleOrIosChannal();
}

void QVActivityManager::showFBbindPopup(int type) {
    if (!isCanShowFbRelated() || QVGameController::shared()->isVisitFriendHome()) return;
    const bool declined = QVStaticData::shared()->getInt(FacebookReward::kForbiddenKey) == 1;
    // The offer for friends is made to beginners, logged in or not.
    const bool suits = type == FacebookReward::kForFriends
                           ? !declined && activePlayer()->level <= 20
                           : !QVUtilies::fbIsLogin() && (type == FacebookReward::kForStory || !declined);
    if (!suits) return;
    // The type is set first, so the dialog opens for the right occasion.
    FacebookReward::shared()->setFBbindType(type);
    FacebookReward::shared()->open();
}

}  // namespace Tolvane
