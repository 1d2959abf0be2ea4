/*
 * Runs the dialog in which the player looks through achievements and claims rewards. On activation
 * it sizes the list, scrolls to a waiting reward and adds up the totals. A tap in a cell comes
 * back through claim, which pays out, tells the server, marks the stage locally and closes the
 * dialog. Rows are indexes into the session's achievement list, which is read afresh by each
 * method that needs it, so the dialog keeps no copy that could go stale.
 */
#include "View/Dlg/Achievement/AchievementLayer.h"

#include <algorithm>

#include "Database/QVDatabaseDefault.h"
#include "Model/NumberList.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Achievement/AchievementNotices.h"
#include "View/Dlg/Achievement/AchievementProgress.h"
#include "View/Dlg/Achievement/QVAchievementCell.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Iso/QVIsoEntity.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// At 330 points high, the list shows fewer than two rows of 180 at a time.
constexpr Size kListSize{830, 330};
constexpr Size kRowSize{830, 180};

int rowCount() {
    return static_cast<int>(gameSession()->achievements.size());
}

// A null entry and an id without a record both come out as null, so callers need one check for the
// two.
const QVAchievementDefault* recordOf(const QVUserAchievement* entry) {
    return entry ? QVDatabaseDefault::shared()->achievementForKey(entry->dataid) : nullptr;
}

// Up to the first achievement that the game does not know.
std::vector<AchievementProgress> allProgress() {
    std::vector<AchievementProgress> all;
    for (const QVUserAchievement* entry : gameSession()->achievements) {
        const QVAchievementDefault* record = recordOf(entry);
        if (!record) break;
        all.emplace_back(record->stages.ints(), entry->score, entry->status);
    }
    return all;
}

}  // namespace

AchievementLayer::AchievementLayer()
    : SharedDialog("achievementdlg.ccbi", "AchievementLayer", PopupTag::kAchievement) {}

AchievementLayer::~AchievementLayer() = default;

AchievementLayer* AchievementLayer::setBuilding(QVIsoEntity* building) {
    m_building = building;
    return this;
}

QVUserAchievement* AchievementLayer::getCurrentAchievement(int row) {
    // Checks both ends, so any row number may be asked for. The session keeps ownership of the
    // entry.
    return row >= 0 && row < rowCount() ? gameSession()->achievements[row].get() : nullptr;
}

Dictionary* AchievementLayer::rewardOf(const QVAchievementDefault& record, int stage) {
    // Semicolons part the stages, commas the rewards of a stage, and a colon the key from the
    // amount. From "a:10,b:2;a:20", stage 1 gives a: 20. The stage must not be negative; one past
    // the end, such as kNoStage, gives the empty dictionary.
    const std::vector<std::string> parts = CommUtil::splitStr(record.rewards, ";");
    return stage < std::ssize(parts) ? CommUtil::strToDic(parts[stage], ",", ":") : Dictionary::create();
}

void AchievementLayer::bind(LayoutBindings& layout) {
    layout.member("a_itemLayer", m_listHolder);
    layout.member("completedTF", m_completedLabel);
    layout.member("scoreTF", m_scoreLabel);
    layout.member("closeBtn", m_closeButton);
    layout.member("tipPanel", m_tipPanel);
    layout.member("tipPicture", m_tipPicture);
    layout.member("tipTF", m_tipLabel);
    layout.button("onCloseBtnClick", this, &AchievementLayer::onCloseButtonClick);
    layout.button("onCloseTip", this, [this] { setTipVisible(false); });
}

void AchievementLayer::initialize() {
    m_list = QVTableViewExt<QVAchievementCell>::create(m_listHolder);
}

void AchievementLayer::onActive() {
    // Needs the list that initialize creates, and has to come before the scrolling, which relies
    // on the rows being set.
    m_list->setProperty(rowCount(), ScrollDirection::Vertical, kListSize, kRowSize);
    scrollToFirstReward();
    showTotals();
    // Also enables the close button again, in case the tip was still open before.
    setTipVisible(false);
}

void AchievementLayer::scrollToFirstReward() {
    for (int row = 0; row < rowCount(); ++row) {
        const QVUserAchievement* entry = getCurrentAchievement(row);
        if (!gameSession()->checkStatus(recordOf(entry), entry->status, entry->score)) continue;
        // The last row cannot come to the top.
        const float offset = std::min(-kRowSize.height * static_cast<float>(rowCount() - row - 2) - 20, 0.f);
        // Offset 0 is the end of the list, and smaller values lie further up. With 10 rows, row 3
        // gives -180 * 5 - 20 = -920; row 9 would give 160 and is held at 0. Row 0 needs no
        // scrolling.
        if (row > 0) m_list->getTableView()->setContentOffset({0, offset});
        return;
    }
}

int AchievementLayer::getFarmScore() {
    int score = 0;
    for (const AchievementProgress& progress : allProgress()) score += progress.calculateStagesScore();
    return score;
}

void AchievementLayer::showTotals() {
    int claimed = 0;
    std::size_t stages = 0;
    for (const AchievementProgress& progress : allProgress()) {
        claimed += progress.claimed;
        // Counts stages, not achievements: one with three stages and two claimed, plus one with a
        // single open stage, show as "2/4".
        stages += progress.thresholds.size();
    }
    m_completedLabel->setString(localized("completed") + std::to_string(claimed) + "/" + std::to_string(stages));
    m_scoreLabel->setString(localized("farm_score") + std::to_string(getFarmScore()));
}

void AchievementLayer::claim(int row) {
    QVUserAchievement* entry = getCurrentAchievement(row);
    const QVAchievementDefault* record = recordOf(entry);
    // The building is held weakly and may be gone by now. Without it nothing is paid, sent or
    // marked, so the reward can still be claimed later.
    if (!record || !m_building) return;
    // The stage is worked out before the status changes; the reward and the server message both
    // need this old index, which counts from 0.
    const int stage = AchievementProgress(record->stages.ints(), entry->score, entry->status).getCurrentRewardIndex();
    if (stage == AchievementProgress::kNothingToClaim) return;

    for (const auto& [key, amount] : *rewardOf(*record, stage))
        m_building->flyReward(Reward::amount(key, intOf(amount)));
    QVNetCommand::create("achievement/AchievementReward")
        ->add("itemindex", entry->dataid)
        ->add("statusindex", stage)
        ->send();
    // Done at once, without waiting for an answer. Progress counts the ones in the status, so the
    // same stage cannot be claimed a second time from this list.
    updateAchievementStatus(*entry);
    close();
    NotifyUtil::shared()->postNotification(Notification::kHomeHouse);
    AchievementNotices::forget(entry->dataid);
}

// Marks the first stage that is not claimed yet; a server may keep a "0" for it.
void AchievementLayer::updateAchievementStatus(QVUserAchievement& entry) {
    // Changes one stage per call: "1,0,0" becomes "1,1,0". A status without a "0", also an empty
    // one, gets a further "1" instead. The number of ones is what counts, so both forms lead to
    // the same progress.
    if (const std::size_t open = entry.status.find('0'); open != std::string::npos) {
        entry.status[open] = '1';
    } else {
        NumberList::append(entry.status, "1");
    }
}

void AchievementLayer::showAnimalTip(const std::string& breed, int number) {
    // The picture's name is put together from the two: "pig" and 2 give "pig2.png".
    showImage(m_tipPicture, breed + std::to_string(number) + ".png");
    // Numbers 1 and 4 get the text about buying, the others the one about pairs.
    m_tipLabel->setString(localized(number == 1 || number == 4 ? "TipsBuy" : "TipsPair"));
    setTipVisible(true);
}

void AchievementLayer::setTipVisible(bool visible) {
    m_tipPanel->setVisible(visible);
    // While the tip is open the dialog cannot be closed with its button; the tip has to go first.
    m_closeButton->setEnabled(!visible);
}

}  // namespace Tolvane
