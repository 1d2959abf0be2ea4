/*
 * Shows the points of all players against the common goal as digits, a bar and stars, and pays the
 * rewards that are due. loadData() redraws all this from the shared activity controller, both at
 * the showing and when a new ranking arrives. The reward button works only when the goal is met
 * and at least one reward can be had; one press pays both if both are due.
 */
#include "View/Dlg/GlobalActivity/TrainOrderActivityLayer.h"

#include "Model/ItemId.h"
#include "Net/ActivityCommand.h"
#include "Scene/ProgressTimer.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Activity/ActivityKit.h"
#include "View/Dlg/DialogKit.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

using Activities = QVGlobalActivityController;

// The percentages that the first four stars have to exceed. The fifth star follows the reward
// button instead.
constexpr float kStarPercentages[] = {5, 25, 45, 65};
constexpr int kBarTag = 999;

// Both rewards are paid in cash, whatever item they name.
// The claim is made once the reward is paid, so that it tells the cash with the reward.
void payReward(ItemAmount reward, const char* action, const Dictionary* arguments, const std::string& news) {
    deliverItem({ItemId::kCash, reward.count});
    activityCommand(Activities::kContributeKey, action, arguments)->send();
    QVShowScrollingText::create(news, {}, QVShowScrollingText::kFadeInterval, {255, 0, 0});
}

}  // namespace

void TrainOrderActivityLayer::bind(LayoutBindings& layout) {
    RankingPage::bind(layout);
    layout.member("m_totalNumTTF", m_goalLabel);
    layout.member("m_leftTimeTTF", m_timeLabel);
    layout.member("m_rewardNumTTF", m_rewardLabel);
    layout.members("m_total", m_digits);
    layout.members("m_proStar", m_stars);
    layout.member("guidePro", m_barPicture);
    layout.member("progressLayer", m_barHolder);
    layout.member("m_rewardBtn", m_rewardButton);
    layout.button("onRewardBtn", this, &TrainOrderActivityLayer::onRewardBtn);
}

void TrainOrderActivityLayer::initialize() {
    m_rewardLabel->setString("x" + awardAllCount());
    m_bar = ActivityKit::createBar(m_barPicture, *m_barHolder, {0, 1}, {43, 195}, {0.9f, 0.79f}, kBarTag);
}

const char* TrainOrderActivityLayer::activityKey() const {
    return activity().activityName == Activities::kTrainOrder ? Activities::kTrainOrderKey : Activities::kContributeKey;
}

void TrainOrderActivityLayer::loadData() {
    const int goal = activity().awardAllLimit;
    const int total = activity().totalPoints;
    m_timeLabel->setString(timeLeftText());
    m_goalLabel->setString(std::to_string(goal));
    setNowNum(total);
    renderContributorCell({10, -15}, 420);

    // The total is capped at the goal, and the added 0.1 prevents a division by zero for a goal of
    // 0. With a goal of 1000, a total of 250 gives 24.998, which shows one star; 251 gives 25.097
    // and shows the second.
    const float percentage = 100 * static_cast<float>(std::min(goal, total)) / (static_cast<float>(goal) + 0.1f);
    m_bar->setPercentage(percentage);
    for (std::size_t star = 0; star < std::size(kStarPercentages); ++star)
        m_stars[star]->setVisible(percentage > kStarPercentages[star]);
    showRewardButton(total >= goal && (activity().canGetGlobalReward() || activity().canGetRankReward()));
}

void TrainOrderActivityLayer::setNowNum(int total) {
    int rest = std::max(total, 0);
    // Each round writes the last digit of rest and then drops it: 4205 fills 5, 0, 2, 4 and then
    // zeros. Ten labels are enough for the largest 32-bit int.
    for (Label* digit : m_digits) digit->setString(std::to_string(std::exchange(rest, rest / 10) % 10));
}

void TrainOrderActivityLayer::showRewardButton(bool due) {
    m_stars.back()->setVisible(due);
    m_rewardButton->setEnabled(due);
    // loadData() can come again while the button pulses. Stopping the old action prevents two from
    // running at once, and resetting the scale undoes a pulse cut off halfway.
    m_rewardButton->stopAllActions();
    m_rewardButton->setScale(1);
    if (due) m_rewardButton->runAction(pulseForever(1.1f, 1, 0.5f));
}

void TrainOrderActivityLayer::onRewardBtn() {
    // Disabled before anything is paid, so that a second press cannot pay again.
    showRewardButton(false);
    // Without rank info this is an empty dictionary, so the texts below can be read without a null
    // check.
    const Dictionary& me = Dictionary::orEmpty(activity().myRankInfo);
    if (activity().canGetGlobalReward()) {
        // The reward is marked as taken in the shared controller before it is paid, as the rank
        // reward is below.
        activity().userAwardAll = true;
        payReward(ItemAmount::parse(activity().awardAll), "getAllAward", nullptr,
                  localized("ge_everyone_got", me.text("nickName")));
    }
    if (activity().canGetRankReward()) {
        activity().userRankAward = true;
        Dictionary* arguments = Dictionary::create();
        arguments->setText("rank", me.text("rank"));
        payReward(activity().rankAward, "getRankAward", arguments,
                  localized("ge_ranklist_award", me.text("nickName"), me.text("rank")));
    }
}

}  // namespace Tolvane
