// The HUD's counters, and the level-up that a full experience bar brings.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Controller/QVChestManager.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Tutorial/QVTAManager.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Gui/GuiWidgets.h"
#include "View/Dlg/Introduce/QVIntroduceLayer.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Node/QVHeadImgNode.h"

namespace Tolvane {
namespace {

constexpr int kTopLevel = 65;
constexpr int kMostExp = 4174714;
constexpr int kLevelAtMostExp = 60;
constexpr int kFirstLevelEnergy = 8;
constexpr int kChestLevel = 5;
constexpr int kMailBoxLevel = 15;

// The server sends "null" for a farm that was never named.
std::string shownName(const std::string& name) {
    return name.starts_with("nul") ? localized("MyFarm") : name;
}

// Whole, and within what an int holds whatever the server sent; not a number is 0.
int wholeOf(float value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A player above level 60 has less experience than the level began with, since it is cut.
std::string fraction(float value, float max) {
    return std::to_string(std::max(wholeOf(value), 0)) + "/" + std::to_string(wholeOf(max));
}

float shareOf(float value, float max) {
    return max > 0 ? std::clamp(value / max, 0.f, 1.f) : 1;
}

void grantLevelReward(AttributeList::Pair reward) {
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(reward.id);
    if (!item) return;
    const bool isMoney = reward.id == ItemId::kCash || reward.id == ItemId::kCoin;
    if (isMoney || item->data_type == "material" || item->data_type == "seed") grantItem({reward.id, reward.count});
}

void addMailBox() {
    QVIsoUnmoveable* mailBox = QVIsoUnmoveable::create();
    mailBox->initDataById(ItemId::kMailBox);
    mailBox->initSkin();
    QVGameController::shared()->addToIsoStageLayer(mailBox, 0, false);
}

}  // namespace

void Gui::updateGui() {
    changeCharmBar();
    updateCoinDisplay();
    updatePointDisplay();
    updateLevelBar();
    updateCashDiscount();
    if (Dictionary::orEmpty(gameSession()->deReward).intValue("isOpen") >= 1) setLikeBtnVisible(false);
}

// The counters' labels shrink a long number into their boxes by themselves, and grow back for a short one.
void Gui::updateCoinDisplay() {
    if (m_ui) m_ui->coins->setString(std::to_string(activePlayer()->coin));
}

void Gui::updatePointDisplay() {
    if (m_ui) m_ui->cash->setString(std::to_string(activePlayer()->points));
}

void Gui::updateLevel(int level) {
    if (m_ui) m_ui->level->setString(std::to_string(std::max(level, 1)));
}

void Gui::updateLevelBar() {
    // Paying a reward refreshes the HUD, which must not start on the next level in the middle of this one.
    if (!m_ui || std::exchange(m_isRaisingLevel, true)) return;
    int reached = 0;
    while (drawLevelBars()) {
        reached = ++activePlayer()->level;
        enterLevel(reached);
    }
    m_isRaisingLevel = false;
    if (reached) announceLevel(reached);
}

// Answers whether the next level is due.
bool Gui::drawLevelBars() {
    QVPlayer& player = *activePlayer();
    // The cut lifts a lower level to the one that the cut experience falls in, and takes none away from a player
    // above it, whose level the server keeps.
    if (player.exp > kMostExp) {
        player.exp = kMostExp;
        player.level = std::max(player.level, kLevelAtMostExp);
    }
    updateLevel(player.level);

    const bool isBeginner = player.level <= 1;
    const QVLevelDefault* current = QVDatabaseDefault::shared()->levelForKey(std::max(player.level, 1));
    const QVLevelDefault* previous = QVDatabaseDefault::shared()->levelForKey(player.level - 1);
    if (!current || (!isBeginner && !previous)) return false;

    const int start = isBeginner ? 0 : previous->getLevelupexp();
    const std::int64_t gained = std::int64_t{player.exp} - start;  // the server may send any experience
    const int needed = current->getLevelupexp() - start;
    const std::string name = player.displayname.empty() ? std::to_string(player.gameuid) : player.displayname;
    // Above the level at which experience is cut, it falls short of the level's start.
    updateProgressBar(m_ui->levelBar, static_cast<float>(std::max<std::int64_t>(gained, 0)), needed, name);
    updateProgressBar(m_ui->energyBar, player.visit_energy, isBeginner ? kFirstLevelEnergy : current->maxVisitEnergy);
    return gained >= needed && player.level != kTopLevel;
}

void Gui::initRewardData(const QVLevelDefault& level) {
    gameSession()->addToUnlockItems({level.unlockItem.begin(), level.unlockItem.end()});
    gameSession()->setUnlockItemsInShop();
}

void Gui::giveRewards(const QVLevelDefault& level) {
    for (const AttributeList* list : {&level.reward, &level.rewardItem}) {
        for (const AttributeList::Pair reward : list->pairs()) grantLevelReward(reward);
    }
}

void Gui::enterLevel(int level) {
    if (const QVLevelDefault* record = QVDatabaseDefault::shared()->levelForKey(level)) {
        initRewardData(*record);
        giveRewards(*record);
    }
    if (level == kTicketLevel) m_ui->ticketBar->setVisible(true);
    if (level == kChestLevel) QVChestManager::shared()->loadRewardBox();
    if (level == kMailBoxLevel && !QVGameController::shared()->isVisitFriendHome()) addMailBox();
}

void Gui::announceLevel(int level) {
    if (dynamic_cast<QVIntroduceLayer*>(QVPopupManager::shared()->getCurrentPopup())) {
        return QVTAManager::shared()->setneedShowLevelUp(true);
    }
    QVLevelUpLayer1::announce(level);
}

void Gui::updateProgressBar(Node* bar, float value, float max, const std::string& name, const std::string& suffix) {
    if (!bar) return;
    Node* fill = bar->getChildByTag(BarTag::kFill);
    if (auto* text = bar->getChildByTag<Label>(BarTag::kText); text && fill) {
        text->setString(fraction(value, max) + suffix);
        const Node* full = bar->getChildByTag(BarTag::kFullScale);
        fill->setScaleX(shareOf(value, max) * (full ? full->getScaleX() : 1));
    }
    if (auto* text = bar->getChildByTag<Label>(BarTag::kPlainText)) text->setString(fraction(value, max));
    if (auto* text = bar->getChildByTag<Label>(BarTag::kName)) text->setString(shownName(name));
}

void Gui::changeCharmBar() {
    if (!m_ui) return;
    const auto [span, progress] = activePlayer()->getCharmMaxAndMin();
    m_ui->charmProgress->setString(fraction(progress, span));
    m_ui->charmFill->setScaleX(shareOf(progress, span));
    m_ui->charmLevel->setString(std::to_string(activePlayer()->getCharmLevel()));
}

void Gui::setFarmName(const std::string& name) {
    if (!m_ui) return;
    m_ui->farmTitle->setString(shownName(name));
    m_ui->farmTitle->setVisible(false);
}

void Gui::showHeadImg() {
    if (!m_ui) return;
    if (!m_headImage) m_headImage = QVHeadImgNode::create();
    if (QVGameController::shared()->isVisitFriendHome()) return QVHeadImgNode::initFriendCellHeadImg(m_ui->portrait, 1);
    m_headImage->initHeadImg(m_ui->portrait, 1);
    m_ui->name->setString(activePlayer()->displayname);
}

void Gui::showUnlockItemTip() {
    const std::size_t count = gameSession()->newUnlockItems.size();
    if (!m_ui || count == 0) return;
    m_ui->shopBadgeCount->setString(std::to_string(count));
    m_ui->shopBadge->setVisible(true);
    m_ui->shopBadgeCount->setVisible(true);
}

void Gui::hideUnlockItemTip() {
    if (!m_ui) return;
    m_ui->shopBadge->setVisible(false);
    m_ui->shopBadgeCount->setVisible(false);
}

}  // namespace Tolvane
