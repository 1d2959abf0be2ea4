/*
 * Shows one row per reward level of the fund and lets the player buy the fund and claim from it.
 * The session holds the state: gfBuylv is 0 until the purchase and then the level at which it was
 * made, and gfGet collects the levels already claimed. stateOf turns these and the player's level
 * into a row's state, and showRow draws it. Payment and claim both change the session first and
 * then redraw from it.
 */
#include "View/Dlg/Offers/QVGrowthFundLayer.h"

#include "Controller/QVPayController.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/ActivityCommand.h"
#include "SNS/SNSPlatform.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Recharge/StorePurchase.h"
#include "View/Iso/QVIsoEntity.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr float kTitleFontSize = 30;
constexpr float kInfoFontSize = 25;
// The same id is ordered in onbuyClick and matched in onPurchaseVerified, so the two must agree.
constexpr char kProductId[] = "sapphire_2b";  // on Google Play and iOS

// Gives null when the layer has no child for the row or the child is of another type; showRow then
// leaves that part out.
template <class T>
T* partOf(const Node* layer, int row) {
    return dynamic_cast<T*>(layer->getChildByTag(row));
}

const Dictionary& rewardAt(int row) {
    return Dictionary::orEmpty(gameSession()->gfConf->at(row));
}

std::string levelText(int level) {
    return fmt::format("Lv:{}", level);
}

std::string buyTitle() {
    if (SNSPlatform::shared()->isGoogleOrIosChannal()) return localized("Fund_buy");
    return SNSPlatform::getChannelName() == "baidu91" ? "花费30个91豆购买" : "花费30元购买";
}

}  // namespace

QVGrowthFundLayer::QVGrowthFundLayer() : SharedDialog("growthFund.ccbi", "QVGrowthFundLayer") {}

// Defined here, where QVIsoEntity is a complete type; the header only declares it.
QVGrowthFundLayer::~QVGrowthFundLayer() = default;

void QVGrowthFundLayer::show(QVIsoEntity* banker) {
    setbuilding(banker);
    open();
}

// The banker is held weakly, so the dialog does not keep it alive and callers must be ready for
// null.
QVIsoEntity* QVGrowthFundLayer::getbuilding() const {
    return m_building.get();
}

void QVGrowthFundLayer::setbuilding(QVIsoEntity* banker) {
    m_building = banker;
}

// The server notes the level at which the fund was bought; so does the game.
void QVGrowthFundLayer::onPurchaseVerified(std::string_view productId) {
    // Other products are ignored, and so is a repeated notice, which would otherwise replace the
    // level of the first purchase.
    if (productId != kProductId || gameSession()->gfBuylv != 0) return;
    gameSession()->gfBuylv = activePlayer()->level;
    QVGrowthFundLayer* shown = existing();
    // A dialog that is not the current popup needs no redraw, as onActive reads the session again
    // at its next show.
    if (shown && QVPopupManager::shared()->getCurrentPopup() == shown) shown->onActive();
}

void QVGrowthFundLayer::bind(LayoutBindings& layout) {
    layout.member("titleText", m_title);
    layout.member("textInfo", m_info);
    layout.member("buybtn", m_buyButton);
    layout.member("levelLayer", m_levels);
    layout.member("numLayer", m_amounts);
    layout.member("pointSprLayer", m_pictures);
    layout.member("rightLayer", m_claimedMarks);
    layout.member("btnLayer", m_claimButtons);
    layout.member("emptyLayer", m_tapAreas);
    layout.button("onCloseBtnClick", this, &QVGrowthFundLayer::onCloseButtonClick);
    layout.button("onRewardClick", this, &QVGrowthFundLayer::onRewardClick);
    layout.button("onbuyClick", this, &QVGrowthFundLayer::onbuyClick);
}

void QVGrowthFundLayer::onActive() {
    const bool isBought = gameSession()->gfBuylv != 0;
    onLoadDatabase();
    // The size is set back before fitting, so that each show starts from the full size and not
    // from an earlier fit.
    m_title->setFontSize(kTitleFontSize);
    UIUtil::fitLabelText(m_title, localized("Fund_title"));
    UIUtil::setButtonTitle(m_buyButton, buyTitle(), 0.9f, 0.75f, false, true);
    m_buyButton->setVisible(!isBought);
    m_info->setFontSize(kInfoFontSize);
    if (isBought) {
        UIUtil::fitlabelForHeight(m_info, localized("Fund_propaganda2"));
    } else {
        m_info->setString(localized("Fund_propaganda"));
    }
}

void QVGrowthFundLayer::onLoadDatabase() {
    for (int row = 0; row < gameSession()->gfConf->count(); ++row) showRow(row, rewardAt(row));
}

QVGrowthFundLayer::RowState QVGrowthFundLayer::stateOf(int level) {
    // Without the purchase every row is locked, whatever the player's level. Once bought, a player
    // at level 20 can claim an unclaimed row for 15, while one for 25 stays locked.
    if (gameSession()->gfBuylv == 0) return RowState::Locked;
    if (gameSession()->gfGet.find(std::to_string(level)) != std::string::npos) return RowState::Claimed;
    return activePlayer()->level >= level ? RowState::Claimable : RowState::Locked;
}

void QVGrowthFundLayer::showRow(int row, const Dictionary& reward) {
    const int level = reward.intValue("level");
    const RowState state = stateOf(level);
    if (auto* label = partOf<Label>(m_levels, row)) label->setString(levelText(level));
    if (auto* label = partOf<Label>(m_amounts, row)) label->setString("x" + reward.text("itemCount"));
    if (auto* mark = partOf<Node>(m_claimedMarks, row)) mark->setVisible(state == RowState::Claimed);
    if (auto* button = partOf<ControlButton>(m_claimButtons, row)) {
        button->setTitle(localized(state == RowState::Claimed ? "Received" : "Fund_lingqu"));
        button->setEnabled(state == RowState::Claimable);
        button->setVisible(state == RowState::Claimable);
    }
    if (auto* tapArea = partOf<ControlButton>(m_tapAreas, row)) {
        tapArea->setEnabled(state == RowState::Claimable);
        tapArea->setVisible(state == RowState::Claimable);
    }

    // A pulse that stops leaves the picture at the size it had reached.
    Node* picture = partOf<Node>(m_pictures, row);
    if (!picture) return;
    // Rows are redrawn on each show and claim, so the old pulse has to end before a new one may
    // start.
    picture->stopAllActions();
    state == RowState::Locked ? CommUtil::disableSprite(picture) : CommUtil::enableSprite(picture);
    if (state == RowState::Claimable) picture->runAction(pulseForever(0.8f, 0.6f, 0.5f));
}

void QVGrowthFundLayer::onRewardClick(Node* sender) {
    const Dictionary& reward = rewardAt(sender->getTag());
    const int level = reward.intValue("level");
    const ItemAmount cash{reward.intValue("itemId"), reward.intValue("itemCount")};
    // Noting the claim before showRow makes the row come out as claimed, which hides and disables
    // its button and tap area and so prevents a second claim. For level 15 the text added is
    // "Lv:15".
    gameSession()->gfGet += levelText(level);
    showRow(sender->getTag(), reward);
    // updateCashAndCoin takes an amount to spend, so a reward of 100 goes in as -100.
    activePlayer()->updateCashAndCoin(-cash.count, 0);
    flyToHud({cash, HudTarget::kCash});

    Dictionary* arguments = Dictionary::create();
    arguments->set("lv", Integer::create(level));
    activityCommand("GrownFundActivity", "getGrownAward", arguments)->send();
}

void QVGrowthFundLayer::onbuyClick() {
    // A true result ends the click here, before either way of paying below.
    if (QVPayController::shared()->darloPayOn()) return;
    if (SNSPlatform::shared()->isGoogleOrIosChannal()) return QVPayController::shared()->purchase(kProductId);
    // The price is in hundredths: 3000 is the 30 yuan that buyTitle shows, so the two change
    // together.
    buyFromStoreAndReload({.id = "cash_6", .priceInCents = "3000", .amount = "100", .name = "100钻石"});
}

}  // namespace Tolvane
