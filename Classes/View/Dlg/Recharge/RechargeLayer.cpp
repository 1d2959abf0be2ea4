/*
 * Fills up to six cells with the session's cash or coin packs and turns a tap into a payment or an
 * exchange of cash for coins. m_mode picks the title, the price rows and the pictures, and has a
 * say in what a tap does, so it must be set before the dialog opens. Real-money purchases are only
 * handed on to a payment channel. Exchanges are confirmed in the missing-resources dialog, then
 * send their command and change the player's balance at once. A player short of cash ends up at
 * the cash packs.
 */
#include "View/Dlg/Recharge/RechargeLayer.h"

#include <algorithm>
#include <cmath>

#include "Controller/QVActivityManager.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVPayController.h"
#include "Controller/QVTextureController.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Facebook/FacebookReward.h"
#include "View/Dlg/Help/QVHelpLayer.h"
#include "View/Dlg/Recharge/StorePurchase.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

// The modes are also parts of names: "coin" leads to the text "recharge_title_coin" and the
// picture "recharge_coin0.png", so changing one here means renaming those too.
constexpr char kCashMode[] = "cash";
constexpr char kCoinMode[] = "coin";
constexpr char kBuyForCash[] = "BuySouceByCash";

// A piece of a pack's cell: its tag, and where it stands as a share of the cell's size.
struct Spot {
    int tag;
    Point share;
};
// The tags run without a gap from kPackSpot to kPlusSpot, because populateCell clears exactly that
// range. A piece tagged outside it would stay in the cell and pile up.
constexpr Spot kPackSpot{1, {0.28f, 0.6f}};
constexpr Spot kCurrencySpot{2, {0.6f, 0.6f}};
constexpr Spot kPriceIconSpot{3, {0.3f, 0.18f}};
constexpr Spot kAmountSpot{4, {0.8f, 0.58f}};
constexpr Spot kPriceSpot{5, {0.5f, 0.17f}};
// Shares its tag with kPriceSpot, as addPrice puts only one of the two in a cell.
constexpr Spot kBeanPriceSpot{5, {0.8f, 0.1f}};
constexpr Spot kValueBadgeSpot{6, {0.162f, 0.75f}};
constexpr Spot kBonusSpot{7, {0.8f, 0.8f}};
constexpr Spot kHotBadgeSpot{8, {0.1f, 0.88f}};
constexpr Spot kPlusSpot{9, {0.7f, 0.8f}};

// In a cell of 200 by 100, kPackSpot puts its piece at (56, 60). All pieces get the same z-order,
// so the one added later covers the earlier.
void place(Node& cell, Spot spot, Node* piece) {
    const Size size = cell.getContentSize();
    piece->setPosition({size.width * spot.share.x, size.height * spot.share.y});
    cell.addChild(piece, 0, spot.tag);
}

void addPicture(Node& cell, Spot spot, const std::string& image, float scale = 1) {
    Sprite* picture = QVTextureController::shared()->createSpriteTryFromSheet(image);
    // Without its image the piece is left out and the rest of the cell is still built.
    if (!picture) return;
    picture->setScale(scale);
    place(cell, spot, picture);
}

Label* addText(Node& cell, Spot spot, const std::string& text, float fontSize) {
    constexpr float kWidthShare = 0.27f;  // a longer number shrinks, clear of its neighbours
    Label* label =
        Label::create(text, kGameFont, fontSize, {cell.getContentSize().width * kWidthShare, fontSize * 1.3f},
                      TextAlignment::Center, VerticalAlignment::Center);
    UIUtil::standardLabelTTF(label);
    place(cell, spot, label);
    return label;
}

void addPriceIcon(Node& cell, const RechargePriceRow& row) {
    addPicture(cell, kPriceIconSpot, row.priceIcon().empty() ? "dollar.png" : row.priceIcon() + ".png");
}

void addPrice(Node& cell, const RechargePriceRow& row) {
    // This price has its unit written out, so it stands lower and further right than a plain
    // number.
    if (row.priceIcon() == "91ad") {
        addText(cell, kBeanPriceSpot, row.price() + "个91豆", 25);
    } else {
        addText(cell, kPriceSpot, row.price(), 25);
    }
}

// The row's amount includes its bonus; the cell shows the two apart.
int bonusOf(const RechargePriceRow& row) {
    return std::max(0, toInt(row.extra()));
}

// An amount of 1200 with an extra of 200 shows as 1000 here, and addBadges adds the 200 in red.
void addAmount(Node& cell, const RechargePriceRow& row) {
    Label* amount = addText(cell, kAmountSpot, std::to_string(toInt(row.amount()) - bonusOf(row)), 28);
    amount->setHorizontalAlignment(TextAlignment::Left);
    amount->setAnchorPoint({0.36f, 0.5f});
}

void addBadges(Node& cell, const RechargePriceRow& row) {
    const bool isWestern = SNSPlatform::shared()->isGoogleOrIosChannal();
    // The extra field does two jobs: the text "v" asks for the value badge, a number above 0 for
    // the bonus text and the hot badge.
    if (row.extra() == "v")
        addPicture(cell, kValueBadgeSpot, isWestern ? "recharge_value.png" : "recharge_value_cn.png");
    if (bonusOf(row) == 0) return;
    Label* bonusLabel = addText(cell, kBonusSpot, row.extra(), 25);
    bonusLabel->setHorizontalAlignment(TextAlignment::Left);
    bonusLabel->setAnchorPoint({0.25f, 0.5f});
    bonusLabel->setColor(colors::kRed);
    bonusLabel->enableStroke(colors::kWhite, bonusLabel->getStrokeWidth());
    addPicture(cell, kHotBadgeSpot, isWestern ? "hot.png" : "hot_cn.png", 0.8f);
}

void offerCoins(int coins, int cash, Callback* onConfirm, Callback* onCancel) {
    Dictionary* lacking = Dictionary::create();
    lacking->setInt(ItemId::kCoin, coins);
    QVWarnLayer::shared()->show(lacking, cash, onConfirm, onCancel);
}

Dictionary* coinSource(const char* type, int coins) {
    Dictionary* source = Dictionary::create();
    source->setText("type", type);
    source->set("num", Integer::create(coins));
    return source;
}

}  // namespace

RechargeLayer::RechargeLayer() : SharedDialog("Recharge.ccbi", "RechargeLayer", PopupTag::kRecharge) {}

RechargeLayer::~RechargeLayer() = default;

void RechargeLayer::showCashShortage(int missingCash) {
    // If the SMS purchase takes over, the cash packs stay closed and no text appears.
    if (QVWarnLayer::checkAndBuySms(missingCash)) return;
    showCash();
    QVShowScrollingText::showKey("moneyNotEnough");
}

RechargeLayer* RechargeLayer::setShowCash() {
    m_mode = kCashMode;
    return this;
}

RechargeLayer* RechargeLayer::setShowCoin() {
    m_mode = kCoinMode;
    return this;
}

// Any mode but "coin" reads the cash rows, though the title and the pack pictures still use the
// mode as given.
void RechargeLayer::show(std::string_view mode) {
    m_mode = mode;
    readCcbiFile(getCCBFileName(), UIUtil::getContainerByTag(ContainerTag::kPopup), getPopupTag(), WindowType::Modal);
}

void RechargeLayer::bind(LayoutBindings& layout) {
    layout.member("titleTF", m_title);
    layout.members("cellmc", m_cells);
    for (int index = 0; index < kPacks; ++index) {
        // The layout numbers its buttons from 1 and the rows count from 0, so the first button
        // passes index 0.
        layout.button("OnCellClick", index + 1, this, [this, index] { onCellClickConfirm(index); });
    }
    layout.button("onCloseButtonClick", this, &RechargeLayer::onCloseButtonClick);
    layout.button("onSubClick", this, &RechargeLayer::onSubClick);
}

// Also runs when the dialog is shown while already open, so showCoin() can switch an open cash
// page to coins.
void RechargeLayer::onActive() {
    m_title->setString(localized("recharge_title_" + m_mode));
    populateData();
}

bool RechargeLayer::sellsCoins() const {
    return m_mode == kCoinMode;
}

const std::vector<RechargePriceRow>& RechargeLayer::rows() const {
    return sellsCoins() ? gameSession()->rechargeCoin : gameSession()->rechargeCash;
}

// With four rows, cells 4 and 5 are hidden; rows after the sixth are not shown.
void RechargeLayer::populateData() {
    for (int index = 0; index < kPacks; ++index) {
        const bool isListed = index < std::ssize(rows());
        m_cells[index]->setVisible(isListed);
        if (isListed) populateCell(index, rows()[index]);
    }
}

void RechargeLayer::populateCell(int index, const RechargePriceRow& row) {
    Node& cell = *m_cells[index];
    // The cells are filled again on each activation, so the old pieces have to go first or the new
    // ones would lie on top of them.
    for (int tag = kPackSpot.tag; tag <= kPlusSpot.tag; ++tag) cell.removeChildByTag(tag);
    // In the order in which they are drawn: the pack's picture lies over the badges, the plus sign over it.
    addPicture(cell, kCurrencySpot, iconOf(sellsCoins() ? ItemId::kCoin : ItemId::kCash), 0.56f);
    addPriceIcon(cell, row);
    addAmount(cell, row);
    addPrice(cell, row);
    addBadges(cell, row);
    addPicture(cell, kPackSpot, fmt::format("recharge_{}{}.png", m_mode, index), 0.7f);
    if (bonusOf(row) > 0) addPicture(cell, kPlusSpot, "addImgSp.png");
}

void RechargeLayer::onCellClickConfirm(int index) {
    if (index >= std::ssize(rows())) return;
    QVAudioEngine::shared()->playEffect("PopUpOpen");
    const RechargePriceRow& row = rows()[index];
    // Only a coin pack priced in the game's own cash is exchanged; every other pack is paid for
    // with real money.
    sellsCoins() && row.priceIcon() == "cash" ? offerExchange(index) : _doPayment(row);
}

// The first channel that applies wins: the darloPay switch goes before the platform check, and the
// store channels take what is left. They get the price times 100, so a price of 5 is passed as
// 500.
void RechargeLayer::_doPayment(const RechargePriceRow& row) const {
    const std::string productId = row.productId();
    const std::string amount = row.amount();
    const std::string name = amount + localized(sellsCoins() ? "coin" : "points");
    QVPayController* payments = QVPayController::shared();
    if (payments->darloPayOn()) {
        payments->purchase(productId, name, "USD", row.price(), toInt(amount));
    } else if (SNSPlatform::shared()->isGoogleOrIosChannal()) {
        payments->purchase(productId);
    } else {
        buyFromStore({productId, CommUtil::float2String(toFloat(row.price()) * 100), amount, name});
    }
}

void RechargeLayer::offerExchange(int index) {
    const RechargePriceRow& row = rows()[index];
    if (activePlayer()->points < toFloat(row.price())) {
        // Closes the coin page before the same shared dialog opens again in cash mode.
        close();
        return showCash();
    }
    // The callback keeps these numbers and not the row, which belongs to the session's list and
    // may have changed by the time the player answers.
    const int cash = toInt(row.price());
    const int coins = toInt(row.amount());
    offerCoins(coins, cash, Callback::create([=] { callexchangecoinconfirm(index, cash, coins); }),
               Callback::create([] { callcancel(); }));
}

void RechargeLayer::callexchangecoinconfirm(int index, int cash, int coins) {
    QVShowScrollingText::showKey("FortumoPaySuccess");
    Dictionary* source = coinSource("coin", coins);
    source->setText("payIcon", SNSPlatform::shared()->getPayIcon());
    source->setInt("id", index);
    QVNetCommand::create(kBuyForCash)->add("source", source)->send();
    // The method takes what is spent, so a gain is negative: 50 cash for 2000 coins is passed as
    // (50, -2000).
    activePlayer()->updateCashAndCoin(cash, -coins);
    showCoin();
}

// At a rate of 100, 250 coins make 2.5 and cost 3 cash, 240 cost 2, and 20 would round to 0 but
// cost 1. The lower limit on the rate prevents a division by zero.
int RechargeLayer::cashForCoins(int coins) {
    const int rate = std::max(1, gameSession()->getCashToCoinNum());
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(coins) / static_cast<float>(rate))));
}

void RechargeLayer::showLackCoin(int coins) {
    const int cash = cashForCoins(coins);
    // Nothing follows a cancel here, whereas offerExchange goes back to the coin packs.
    offerCoins(coins, cash, Callback::create([=] { callCash2Coin(cash, coins); }), nullptr);
}

void RechargeLayer::callCash2Coin(int cash, int coins) {
    // The offer was made without a look at the balance, so it is checked here, before anything is
    // sent or spent.
    if (!activePlayer()->playerPointIsEnough(cash)) return showCash();
    QVNetCommand::create(kBuyForCash)->add("source", coinSource("lackCoinBuy", coins))->send();
    activePlayer()->updateCashAndCoin(cash, -coins);
}

void RechargeLayer::onCloseButtonClick() {
    close();
    // The Facebook popup follows the cash page only; the mode still tells which page was closed.
    if (!sellsCoins()) QVActivityManager::shared()->showFBbindPopup(FacebookReward::kAfterRecharge);
}

void RechargeLayer::onSubClick() {
    QVHelpLayer::shared()->open();
}

void RechargeLayer::resetgame() {
    QVGameController::shared()->relogin(true);
}

}  // namespace Tolvane
