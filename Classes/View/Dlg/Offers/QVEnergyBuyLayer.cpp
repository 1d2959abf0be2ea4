/*
 * Sells three fixed packs of visit energy and shows the time to the next free point.
 * updateEnergyLT does the refreshing for the show, the tick and the purchase, and chooses between
 * the countdown and the full state. The start of the current interval lives in the player's
 * energyTime, where 0 means that none is running.
 */
#include "View/Dlg/Offers/QVEnergyBuyLayer.h"

#include "Controller/QVActivityManager.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Facebook/FacebookReward.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

struct Pack {
    int energy;
    int cash;
};
// The order is that of the buttons' tags, less one, and the number of entries must match
// kPackCount.
constexpr Pack kPacks[] = {{8, 12}, {12, 16}, {24, 24}};

}  // namespace

QVEnergyBuyLayer::QVEnergyBuyLayer()
    : TickingDialog("energyAddUI.ccbi", "QVEnergyBuyLayer", PopupTag::kEnergyBuy, "EnergeRecover") {}

void QVEnergyBuyLayer::bind(LayoutBindings& layout) {
    layout.member("info", m_info);
    layout.member("progressLayer", m_bar);
    layout.members("num", m_amounts);
    layout.members("price", m_prices);
    layout.button("onEnergyAddClick", this, &QVEnergyBuyLayer::onEnergyAddClick);
    layout.button("onCloseBtnClick", this, &QVEnergyBuyLayer::onCloseButtonClick);
}

void QVEnergyBuyLayer::initialize() {
    for (int pack = 0; pack < kPackCount; ++pack) {
        m_amounts[pack]->setString(std::to_string(kPacks[pack].energy));
        m_prices[pack]->setString(std::to_string(kPacks[pack].cash));
    }
}

void QVEnergyBuyLayer::updateEnergyLT() {
    QVPlayer* player = activePlayer();
    // The maximum depends on the player's level, so it is looked up at each refresh.
    const QVLevelDefault* level = QVDatabaseDefault::shared()->levelForKey(player->level);
    if (!level) return;
    if (player->visit_energy < level->maxVisitEnergy) {
        startTicking();
        updateEnergyTime();
    } else {
        // Clearing the start makes the next recovery begin a full interval, not continue from an
        // old time.
        player->energyTime = 0;
        stopTicking();
        m_info->setString(localized("Recovery"));
    }
    Gui::updateProgressBar(m_bar, static_cast<float>(player->visit_energy), static_cast<float>(level->maxVisitEnergy));
}

void QVEnergyBuyLayer::updateEnergyTime() {
    // A reference, so that a start set here is kept in the player and later ticks count from the
    // same moment.
    int& start = activePlayer()->energyTime;
    if (start == 0) start = CommUtil::getCurrentTime();
    const int remaining = secondsUntil(start + QVPlayer::kSecondsPerEnergy);
    m_info->setString(localized("Recovery2", CommUtil::getClockTimeString(remaining), 1));
}

void QVEnergyBuyLayer::onEnergyAddClick(Node* sender) {
    const int energyId = sender->getTag();
    // Tags count from 1: tag 1 is the first pack, 8 energy for 12 cash. The server gets the tag
    // unchanged.
    const Pack& pack = kPacks[energyId - 1];
    if (!payCashOrRecharge(pack.cash)) return;
    QVShowScrollingText::showKey("FortumoPaySuccess");
    activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, pack.energy);
    QVNetCommand::create(Command::kEnergy)->add("action", "buy")->add("energyId", energyId)->send();
    updateEnergyLT();
}

// Hides the inherited handler of the same name, to follow the close with the Facebook prompt.
void QVEnergyBuyLayer::onCloseButtonClick() {
    close();
    QVActivityManager::shared()->showFBbindPopup(FacebookReward::kForFriends);
}

}  // namespace Tolvane
