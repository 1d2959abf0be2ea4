/*
 * Draws one row of the achievement list and passes a tap on its button to the dialog. Drawing
 * looks up the session's entry and its database record, derives the progress from both, and fills
 * the task, reward, medals and button from that. The cell keeps the row number and no entry, so a
 * later tap is judged by the session's state at that time.
 */
#include "View/Dlg/Achievement/QVAchievementCell.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/QVPlayer.h"
#include "Model/QVUserRecords.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Achievement/AchievementLayer.h"
#include "View/Dlg/Achievement/AchievementProgress.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// It counts charm, but speaks of charm levels.
constexpr int kCharmAchievement = 40031;

}  // namespace

void QVAchievementCell::bind(LayoutBindings& layout) {
    layout.member("titleTF", m_title);
    layout.member("infoTF", m_info);
    layout.member("expTF", m_exp);
    layout.member("pointsTF", m_cash);
    layout.member("m_expImg", m_expIcon);
    layout.member("m_pointImg", m_cashIcon);
    layout.member("progressLayer", m_progressBar);
    layout.member("rewardBtn", m_rewardButton);
    layout.members("medal", m_medals);
    layout.button("onRewardBtn", this, &QVAchievementCell::onRewardBtn);
}

void QVAchievementCell::drawCell(int row) {
    // Kept for the tap on the reward button, which does not bring a row with it.
    m_row = row;
    const QVUserAchievement* entry = AchievementLayer::getCurrentAchievement(row);
    const QVAchievementDefault* record =
        entry ? QVDatabaseDefault::shared()->achievementForKey(entry->dataid) : nullptr;
    // A row without an entry or a record is hidden but keeps its place in the list. Drawing it
    // with a valid row later shows the cell again.
    setVisible(record != nullptr);
    if (!record) return;

    const AchievementProgress progress(record->stages.ints(), entry->score, entry->status);
    m_title->setString(localized(record->name));
    showTask(*record, progress);
    // When no stage is left the dictionary is empty, and the reward's texts and icons disappear
    // with it.
    showReward(*AchievementLayer::rewardOf(*record, progress.getNextStage()));
    for (int stage = 0; stage < std::ssize(m_medals); ++stage) {
        const bool isWon = progress.hasGetRewardByIndex(stage);
        // Stages count from 0 and pictures from 1, so stage 0 shows "achievement1.png".
        showImage(m_medals[stage], isWon ? "achievement" + std::to_string(stage + 1) + ".png" : "noAchievement.png");
    }
    m_rewardButton->setVisible(progress.canGetReward());
    // The bar and the button take turns: a waiting reward hides the bar. Once everything is
    // claimed, neither is visible.
    m_progressBar->setVisible(!progress.canGetReward() && !progress.hasGetAllReward());
}

void QVAchievementCell::showTask(const QVAchievementDefault& record, const AchievementProgress& progress) {
    const bool isCharm = record.id == kCharmAchievement;
    const int total = progress.getCurrentScoreTotal();
    // For charm, the threshold is turned into a level, and the bar below compares it with the
    // player's present level instead of the score. Both sides must be in the same unit.
    const int target = isCharm ? activePlayer()->getCharmLevel(total) : total;
    Gui::updateProgressBar(m_progressBar, isCharm ? activePlayer()->getCharmLevel() : progress.score, target);

    // The text's key comes from the action: "plant" would look up "plant_action".
    const std::string key = record.actionType + "_action";
    const QVDBBaseDefault* item =
        record.actionItem.empty() ? nullptr : QVDatabaseDefault::shared()->objectForKey(record.actionItem);
    // With an item, the text takes the item's name and then the target; with none named, or none
    // found, it takes the target alone. The texts behind the keys must fit these arguments.
    m_info->setString(item ? localized(key, localized(item->name), target) : localized(key, target));
}

void QVAchievementCell::showReward(const Dictionary& reward) {
    m_exp->setString(reward.text(Reward::kExp));
    m_cash->setString(reward.text(Reward::kPoints));
    // A reward that lacks one of the two leaves its text empty, and the icon is hidden so that it
    // does not stand there without an amount.
    m_expIcon->setVisible(!m_exp->getString().empty());
    m_cashIcon->setVisible(!m_cash->getString().empty());
}

void QVAchievementCell::onRewardBtn(ControlButton* sender) {
    // A finger that moved up or down was scrolling the list, so letting go over the button must
    // not claim the reward.
    if (!sender->hasMovedVertically()) AchievementLayer::shared()->claim(m_row);
}

}  // namespace Tolvane
