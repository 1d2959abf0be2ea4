/*
 * Tells the player which items are lacking and offers to buy them for cash, to ask friends for
 * them or, in some cases, to pay through Fortumo. One show serves a view on the map, which is
 * called back once the price is paid; the other serves a caller with a price of its own and two
 * callbacks. Both store the question and open the dialog, and onActive lays it out. Buying and
 * closing go through answer, which drops the stored callbacks, runs the chosen action and then
 * decides whether the dialog should still close.
 */
#include "View/Dlg/Warn/QVWarnLayer.h"

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Controller/QVGiftController.h"
#include "Controller/QVPayController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/FriendSelect/FriendSelectUI.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr int kMaxFortumoPrice = 34;
constexpr int kMostAsksADay = 5;
constexpr int kAsksThatLiftTheLimit = 8;
constexpr float kCoinScale = 1.5f;

// The button's icon and labels are placed separately from it, so arrangeButtons has to move all
// four together.
struct BuyButtonPlaces {
    Point button;
    Point cashIcon;
    Point title;
    Point price;
};
constexpr BuyButtonPlaces kBesideAsk{{296, 149.1f}, {192, 151}, {340, 152}, {259, 152}};
constexpr BuyButtonPlaces kAlone{{506, 149.1f}, {392, 151}, {550, 152}, {469, 152}};

// Counts from 0 to 4 allow another request, 5 to 7 do not, and from 8 on it is allowed again.
bool mayAskAgainToday() {
    const int asks = QVStaticData::shared()->getInt("send_gift_times");
    return asks < kMostAsksADay || asks >= kAsksThatLiftTheLimit;
}

}  // namespace

QVWarnLayer::QVWarnLayer() : SharedDialog("warn.ccbi", "QVWarnLayer", PopupTag::kWarn) {}

QVWarnLayer::~QVWarnLayer() = default;

void QVWarnLayer::bind(LayoutBindings& layout) {
    layout.members("cell", m_cells);
    layout.members("itemNameTF", m_counts);
    layout.member("cash", m_cashIcon);
    layout.member("infoTF", m_info);
    layout.member("generic_tf1", m_buyLabel);
    layout.member("generic_tf2", m_priceLabel);
    layout.member("generic_tf3", m_askLabel);
    layout.member("warnConfirmBtn", m_buyButton);
    layout.member("askGiftBtn", m_askButton);
    layout.member("fortumoPayBtn", m_fortumoButton);
    layout.button("onBuyClick", this, &QVWarnLayer::onBuyClick);
    layout.button("onCloseClick", this, &QVWarnLayer::onCloseClick);
    layout.button("onFortumoPayClick", this, &QVWarnLayer::onFortumoPayClick);
    layout.button("onAskGiftClick", this, &QVWarnLayer::onAskGiftClick);
}

// Without `canBuy` the dialog becomes the last seed warning: it shows no price, and confirming
// calls useLastSeedBack instead of charging cash.
void QVWarnLayer::show(QVIsoEntity* view, const Dictionary* lacking, bool canBuy, bool overOpenDialog) {
    clearFunction();  // the back key leaves an earlier caller's behind
    m_view = view;
    m_lacking = Dictionary::orEmpty(lacking).copy();
    // A quoted price of 0 also rules out the Fortumo offer.
    m_quotedPrice = 0;
    m_canBuy = canBuy;
    m_warnsOfLastSeed = !canBuy;
    overOpenDialog ? QVPopupManager::shared()->pushAndShowPopup(this) : open();
}

void QVWarnLayer::show(const Dictionary* lacking, int cashPrice, Callback* onConfirm, Callback* onCancel) {
    // Both callbacks are overwritten, even with null, so none from an earlier question survives.
    m_onConfirm = onConfirm;
    m_onCancel = onCancel;
    m_view = nullptr;
    m_lacking = Dictionary::orEmpty(lacking).copy();
    m_quotedPrice = cashPrice;
    m_warnsOfLastSeed = false;
    open();
}

// Items without a record or a cash cost add nothing. Three of an item that costs 2 and one that
// costs 5 make 11.
int QVWarnLayer::cashPriceOf(const Dictionary* items) {
    int total = 0;
    for (const auto& [itemId, count] : Dictionary::orEmpty(items)) {
        const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
        if (record && record->cash_cost > 0) total += intOf(count) * record->cash_cost;
    }
    return total;
}

void QVWarnLayer::clearFunction() {
    m_onConfirm.reset();
    m_onCancel.reset();
}

// The order matters: parseLackItems builds the list that decides on the ask button, and showPrice
// may replace the text and the label position that arrangeButtons has set. The counter lets answer
// notice a new show.
void QVWarnLayer::onActive() {
    ++m_timesShown;
    parseLackItems();
    arrangeButtons(m_canBuy && !m_askList.empty() && SNSPlatform::shared()->isGoogleOrIosChannal());
    showPrice();
    m_fortumoButton->setVisible(offersFortumo());
}

// Sorts out, besides the full list to display, the items for which isOffered answers false; these
// are the ones friends can be asked for.
void QVWarnLayer::parseLackItems() {
    std::vector<ItemAmount> items;
    m_askList.clear();
    for (const auto& [itemId, count] : Dictionary::orEmpty(m_lacking)) {
        const ItemAmount& item = items.emplace_back(ItemAmount{toInt(itemId), intOf(count)});
        if (!QVGiftController::shared()->isOffered(item.id)) m_askList.push_back(item);
    }
    adjustPositon(items);
}

void QVWarnLayer::adjustPositon(const std::vector<ItemAmount>& items) {
    // The cells are reused from show to show, so all are hidden before the needed ones are filled.
    for (Node* cell : m_cells) cell->setVisible(false);
    for (Node* count : m_counts) count->setVisible(false);
    auto item = items.begin();
    // Slots and items advance in step, and the iterator is not checked, so there may not be more
    // slots than items.
    for (const int slot : centredSlotsOfFive(items.size())) pupulateCell(slot, *item++);
}

void QVWarnLayer::pupulateCell(int slot, ItemAmount item) {
    showImage(m_cells[slot], iconOf(item.id));
    // Set for other items too, because the cell may still have the coin's scale from an earlier
    // show.
    m_cells[slot]->setScale(item.id == ItemId::kCoin ? kCoinScale : 1);
    m_cells[slot]->setVisible(true);
    UIUtil::fitLabelText(m_counts[slot], std::to_string(item.count));
    m_counts[slot]->setVisible(true);
}

void QVWarnLayer::arrangeButtons(bool withAsk) {
    m_info->setString(localized(withAsk ? "freeGifttext01" : "resourceNotEnough"));
    m_askLabel->setVisible(withAsk);
    m_askButton->setVisible(withAsk);
    m_askButton->setEnabled(mayAskAgainToday());

    const BuyButtonPlaces& places = withAsk ? kBesideAsk : kAlone;
    m_buyButton->setPosition(places.button);
    m_cashIcon->setPosition(places.cashIcon);
    m_buyLabel->setPosition(places.title);
    m_priceLabel->setPosition(places.price);
}

void QVWarnLayer::showPrice() {
    m_cashIcon->setVisible(!m_warnsOfLastSeed);
    m_priceLabel->setString(m_warnsOfLastSeed ? "" : std::to_string(price()));
    // The warning about the last seed has its own text, and its button title moves under the
    // middle cell since no price stands beside it.
    if (!m_warnsOfLastSeed) return;
    m_info->setString(localized("resourceIsLast"));
    m_buyLabel->setPositionX(m_cells[kSlots / 2]->getPosition().x);
}

// Fortumo sells small sums of coins to players who could not pay for them in cash.
bool QVWarnLayer::offersFortumo() const {
    // All of this must hold: a quoted price from 1 to 34 that the player's cash does not cover,
    // coins as the only lacking item, the Google Play channel, and the session's parameters
    // switching the payment on.
    return m_quotedPrice > 0 && m_quotedPrice <= kMaxFortumoPrice &&
           !activePlayer()->playerPointIsEnough(m_quotedPrice) && m_lacking->count() == 1 &&
           m_lacking->contains(ItemId::kCoin) && QVGlobalData::shared()->config.channelId == "googleplay" &&
           CommUtil::strToDic(gameSession()->openparams, ",", ":")->intValue("fortumopay") == 1;
}

void QVWarnLayer::onBuyClick() {
    // The callback is copied into the lambda, because answer clears the member before running it.
    // Without one, the question came from a view.
    answer([this, confirm = m_onConfirm] { confirm ? confirm->execute() : completeForView(); });
}

void QVWarnLayer::completeForView() {
    // Taking the view out of the member means it is answered once only, and the local reference
    // keeps it alive until the end. If the view is already gone, nothing is charged.
    const RefPtr<QVIsoEntity> view = std::exchange(m_view, nullptr).lock();
    if (!view) return;
    if (!m_canBuy) return view->useLastSeedBack();
    // With a price of 12 and 9 in cash, the recharge dialog is told of 3 missing. The view is then
    // not called back, and nothing is deducted.
    if (const int missing = price() - activePlayer()->points; missing > 0) {
        close();
        return RechargeLayer::showCashShortage(missing);
    }
    activePlayer()->updateCashAndCoin(price(), 0);
    view->buyNeedSourceBack();
}

void QVWarnLayer::onCloseClick() {
    answer([cancel = m_onCancel] {
        if (cancel) cancel->execute();
    });
}

// Closes after the action, unless that has shown another dialog or asked this one a new question.
void QVWarnLayer::answer(const std::function<void()>& action) {
    // If the action shows this dialog again, onActive raises the counter, the numbers differ and
    // the new question stays open. The callbacks are cleared before the action, so that those set
    // by such a show are kept.
    const int timesShown = m_timesShown;
    clearFunction();
    action();
    if (timesShown == m_timesShown && QVPopupManager::shared()->getCurrentPopup() == this) close();
}

void QVWarnLayer::onFortumoPayClick() {
    QVGameController::shared()->statAction("fortumoPay_click");
    close();
    const QVStaticData* settings = QVStaticData::shared();
    QVPayController::shared()->fortumoBuy(settings->stringFromKey("fortumo_service_id"),
                                          settings->stringFromKey("fortumo_app_secret"),
                                          localized("FortumoPayCoinDesc"), "coin");
}

void QVWarnLayer::onAskGiftClick() {
    // The first entry is read below, which an empty list does not have.
    if (m_askList.empty()) return;
    // A click without a login only starts the login; the player has to click again to ask.
    if (!QVUtilies::fbIsLogin()) return QVUtilies::fbLogin();
    FriendSelectUI* selector = FriendSelectUI::shared();
    selector->selectMode = "ask";
    // One request covers one item, the first in the list, even if several are lacking.
    selector->giftItemId = m_askList.front().id;
    selector->excludeUids = QVGiftController::shared()->requestUids;
    QVPopupManager::shared()->showPopup(selector, nullptr, nullptr, QVPopupManager::Place::Front);
}

}  // namespace Tolvane
