/*
 * Draws the star level from the well's record and sells the step to the next star. The price comes
 * from the coins still missing towards that star, so spending on wishes makes it cheaper. A click
 * on upgrade first checks the player's cash, then asks, and only the confirmed answer pays, sends
 * the command and changes the local record.
 */
#include "View/Dlg/WishWell/WishWellUpgradePopup.h"

#include <cmath>

#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Recharge/RechargeLayer.h"

namespace Tolvane {

namespace {

constexpr int kMostStars = QVIsoWishingWell::kMostStars;

}  // namespace

void WishWellUpgradePopup::bind(LayoutBindings& layout) {
    layout.members("levelstar", m_stars);
    layout.members("infoLayer", m_panels, 0);
    layout.member("progressLayer", m_bar);
    layout.member("upgradeBtnLayer", m_upgradeGroup);
    layout.member("needPoint", m_priceLabel);
    layout.member("makeInfoLayer", m_bubble);
    layout.member("makeInfoTTF", m_bubbleLabel);
    layout.button("onCloseBtnClick", this, &WishWellUpgradePopup::onCloseButtonClick);
    layout.button("onUpgradeClick", this, &WishWellUpgradePopup::onUpgradeClick);
    layout.button("onStagePanelDown", this, &WishWellUpgradePopup::onStagePanelDown);
}

void WishWellUpgradePopup::onActive() {
    for (int star = 0; star < kMostStars; ++star) {
        const bool reached = star < m_well->level;
        showImage(m_stars[star], reached ? "upgradeStar_full.png" : "upgradeStar_empty.png");
        reached ? CommUtil::enableSprites(m_panels[star]) : CommUtil::disableSprites(m_panels[star]);
    }
    // At the last star there is nothing left to sell, so the bar and the button group go.
    m_bar->setVisible(m_well->level < kMostStars);
    m_upgradeGroup->setVisible(m_well->level < kMostStars);
    Gui::updateProgressBar(m_bar, static_cast<float>(m_well->costCoin), static_cast<float>(getNeedCoin()), "null",
                           " " + localized("coin"));
    m_priceLabel->setString(std::to_string(calculateNeedPoint()));
    m_bubble->setVisible(false);
}

// Adds up the coin steps of the stars reached so far: at level 2, below the cap, entries 0 and 1.
// The cap keeps the index below the last star when the level is full.
int WishWellUpgradePopup::getNeedCoin() const {
    int coins = 0;
    for (int star = 0; star < std::min(m_well->level, kMostStars - 1); ++star)
        coins += m_well->upgradeCoinDict->intValue(star);
    return coins;
}

// Each 10000 missing coins cost 30 cash, rounded up: 5000 missing gives 15, and a single missing
// coin still gives 1. Coins spent beyond the need count as none missing, so the price is never
// negative.
int WishWellUpgradePopup::calculateNeedPoint() const {
    const auto missing = static_cast<float>(std::max(getNeedCoin() - m_well->costCoin, 0));
    return static_cast<int>(std::ceil(missing / 10000 * 5 * 6));
}

void WishWellUpgradePopup::onStagePanelDown(Node* sender, ControlEvent event) {
    // The tag serves as an index into m_panels, so it must be the star's number from 0. Star 0
    // puts 24 into the text, star 2 puts 16.
    const int star = sender->getTag();
    m_bubbleLabel->setString(localized("WishingDesc10", (6 - star) * 4));
    m_bubble->setPositionX(m_panels[star]->getPositionX());
    // Any other event, such as a release, hides the bubble again.
    m_bubble->setVisible(event == ControlEvent::TouchDown || event == ControlEvent::DragEnter);
}

void WishWellUpgradePopup::onUpgradeClick() {
    // Only a check; nothing is paid before the player confirms. It spares a player without enough
    // cash the question.
    if (!activePlayer()->playerPointIsEnough(calculateNeedPoint()))
        return RechargeLayer::shared()->setShowCash()->open();
    QVConfirmLayer::ask({.info = localized("upgradeconfirm"),
                         .okText = localized("marketPopupConfirm"),
                         .onOk = Callback::create(this, &WishWellUpgradePopup::upgradeStar)},
                        "normal");
}

void WishWellUpgradePopup::upgradeStar() {
    // Worked out again, since this runs later than the click that opened the question.
    const int price = calculateNeedPoint();
    if (!isWellOnMap() || !payCashOrRecharge(price)) return;
    QVNetCommand::create(Command::kWishingWell)
        ->add("action", "levelUp")
        ->add("useCash", 1)
        ->add("s_points", price)
        ->add("dataid", m_well->dataid)
        ->send();
    // Must come before the level goes up, because getNeedCoin() depends on the level and would
    // then include the following star's step.
    m_well->costCoin = getNeedCoin();
    ++m_well->level;
    // The level is already the new one, so going from 1 to 2 lights panel 1.
    CommUtil::enableSprites(m_panels[std::min(m_well->level, kMostStars) - 1]);
}

}  // namespace Tolvane
