/*
 * Shows how far the player is towards a row of rewards, lets them claim each one reached, and
 * offers what earns progress: inviting friends or handing in items. Claims and contributions are
 * written to the shared activity controller, and the page is drawn again from there without
 * waiting for an answer. bind() has to run before initialize(), which uses the bound bar holder
 * and buttons; onActive() then fills the page for its mode. In Contribute mode a repeating
 * schedule changes the amount while a button is held.
 */
#include "View/Dlg/GlobalActivity/FBInviteActivityLayer.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/NumberList.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/ActivityCommand.h"
#include "Scene/ProgressTimer.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/Activity/ActivityKit.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/FriendSelect/FriendSelectUI.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

using Activities = QVGlobalActivityController;

constexpr float kStepSeconds = 0.1f;
constexpr int kBarTag = 888;

// Cash and coins get the picture of a heap from 11 upwards: 11 coins show recharge_coin3.png, 10
// coins the plain icon. Other items show their icon at any count.
std::string pictureOf(ItemAmount reward) {
    constexpr int kHeap = 11;
    if (reward.count >= kHeap && reward.id == ItemId::kCash) return "recharge_cash3.png";
    if (reward.count >= kHeap && reward.id == ItemId::kCoin) return "recharge_coin3.png";
    return iconOf(reward.id);
}

void sendGoalAction(const char* activityKey, const char* action, const char* argument, int value) {
    Dictionary* arguments = Dictionary::create();
    arguments->setInt(argument, value);
    activityCommand(activityKey, action, arguments)->send();
}

}  // namespace

void FBInviteActivityLayer::bind(LayoutBindings& layout) {
    // The index goes up in the last call of each round, so that all six members of a stage share
    // one number. A member added below that call would get the number of the next stage.
    for (int index = 0; Stage & stage : m_stages) {
        layout.member("sNumTF0", index, stage.count);
        layout.member("sKeyTF0", index, stage.threshold);
        layout.member("sReward0", index, stage.picture);
        layout.member("noRwdImg0", index, stage.notReachedMark);
        layout.member("rewardImg0", index, stage.claimedMark);
        layout.member("sRewardBtn0", index++, stage.claimButton);
    }
    layout.member("m_detailTF", m_detailLabel);
    layout.member("m_leftTimeTF", m_timeLabel);
    layout.member("m_leftTimeImg", m_timePicture);
    layout.member("m_activityImg", m_activityPicture);
    layout.member("m_globalImg", m_goalPicture);
    layout.member("m_participateBtn", m_inviteButton);
    layout.member("guidePro", m_barPicture);
    layout.member("progressLayer", m_barHolder);
    layout.member("guideStar", m_star);
    layout.member("progressCurrent", m_tipMarker);
    layout.member("m_successCount", m_tipLabel);
    layout.member("m_contributeLayer", m_contributeLayer);
    layout.member("m_activityItemImg", m_itemPicture);
    layout.member("m_activityItemCount", m_amountLabel);
    layout.member("m_minusBtn", m_minusButton);
    layout.member("m_plusBtn", m_plusButton);
    layout.member("m_contributeBtn", m_contributeButton);
    layout.button("onRewadClick", this, &FBInviteActivityLayer::onRewadClick);
    layout.button("onParticipateBtn", this, &FBInviteActivityLayer::onParticipateBtn);
    // These two layout events only end the stepping. It starts on TouchDown, for which
    // initialize() adds the handlers.
    layout.button("onMinusBtn", this, &FBInviteActivityLayer::stopStepping);
    layout.button("onPlusBtn", this, &FBInviteActivityLayer::stopStepping);
    layout.button("onContributeBtn", this, &FBInviteActivityLayer::onContributeBtn);
}

void FBInviteActivityLayer::initialize() {
    m_bar = ActivityKit::createBar(m_barPicture, *m_barHolder, {1, 0}, {310, 42}, {1.11f, 1.235f}, kBarTag);
    m_minusButton->addHandler(this, &FBInviteActivityLayer::onMinusBtnDown, ControlEvent::TouchDown);
    m_plusButton->addHandler(this, &FBInviteActivityLayer::onPlusBtnDown, ControlEvent::TouchDown);
}

// showDetail() serves all three modes. Contribute then leaves early, because showContribution()
// sets its own text and hides the picture that the other two modes fill.
void FBInviteActivityLayer::onActive() {
    const bool invites = m_mode == Mode::Invite;
    m_inviteButton->setVisible(invites);
    m_goalPicture->setVisible(!invites);
    m_contributeLayer->setVisible(m_mode == Mode::Contribute);
    showDetail();
    if (m_mode == Mode::Contribute) return showContribution();
    m_detailLabel->setString(localized(invites ? "EventFriend_Text" : "G__Text"));
    showImage(m_activityPicture, invites ? "geInviteImg.png" : "geTrainOrderImg.png");
}

// Invitations have a counter of their own. Both goals count in userNum, which onContributeBtn()
// raises itself.
int FBInviteActivityLayer::progress() const {
    return m_mode == Mode::Invite ? activity().successfulInvitations : activity().userNum;
}

// All five stages are drawn whatever the length of selfAwards: with three awards, the last two
// stages get null and are hidden.
void FBInviteActivityLayer::showDetail() {
    const std::vector<Activities::Award>& awards = activity().selfAwards;
    m_timeLabel->setString(timeLeftText());
    for (std::size_t index = 0; index < m_stages.size(); ++index)
        showStage(m_stages[index], index < awards.size() ? &awards[index] : nullptr);
    showBar();
}

// A stage without an award shows nothing.
void FBInviteActivityLayer::showStage(const Stage& stage, const Activities::Award* award) const {
    // A stage with an award is either not reached, open or claimed. With a bound of 10, a progress
    // of 9 shows the not-reached mark and 10 the claim button, until gotAwards holds 10. The bound
    // thus serves as the identity of an award.
    const bool reached = award && progress() >= award->bound;
    const bool claimed = reached && std::ranges::count(activity().gotAwards, award->bound) > 0;
    const bool open = reached && !claimed;
    stage.notReachedMark->setVisible(award && !reached);
    stage.claimedMark->setVisible(claimed);
    stage.claimButton->setVisible(open);
    stage.count->setVisible(open);
    stage.picture->setVisible(open);
    // A stage can be drawn again while its picture still moves. Without this, an open stage would
    // run a second action on top of the first, and a claimed one would keep running it unseen.
    stage.picture->stopAllActions();
    stage.threshold->setVisible(reached && m_mode == Mode::Invite);
    if (reached) stage.threshold->setString(localized("EventFriend_Number", award->bound));
    if (!open) return;
    stage.count->setString(std::to_string(award->reward.count));
    showImage(stage.picture, pictureOf(award->reward));
    stage.picture->setScale(1);
    stage.picture->runAction(ActivityKit::beckon());
}

// Every stage has the same length of the bar.
void FBInviteActivityLayer::showBar() {
    const std::vector<Activities::Award>& awards = activity().selfAwards;
    // The awards have to stand in rising order of bound, since the first one above the progress is
    // taken as the next to reach.
    const auto next = std::ranges::find_if(awards, [this](const auto& award) { return progress() < award.bound; });
    const float last = next == awards.begin() ? 0 : std::prev(next)->bound;
    const float stageLength = next == awards.end() ? 0 : next->bound - last;
    // With bounds 5, 10 and 20 and a progress of 7, one stage is full and the next holds 2 / 5.1,
    // so stages is about 1.39 and share 1.39 / 3.1, about 0.45. Once all are reached stageLength
    // is 0, and the added 0.1 prevents a division by zero; share is then capped at 1.
    const float stages =
        static_cast<float>(next - awards.begin()) + std::max(progress() - last, 0.f) / (stageLength + 0.1f);
    const float share = awards.empty() ? 0 : std::min(stages / (awards.size() + 0.1f), 1.f);

    const float tip = ActivityKit::fillBar(*m_bar, share, 661.8f);
    for (Node* marker : std::initializer_list<Node*>{m_star, m_tipMarker, m_tipLabel}) marker->setPositionX(tip);
    m_star->setVisible(progress() > 0);
    m_tipMarker->setVisible(next != awards.end());
    m_tipLabel->setVisible(next != awards.end());
    if (next != awards.end()) m_tipLabel->setString(fmt::format("{}/{}", progress(), next->bound));
}

void FBInviteActivityLayer::onRewadClick(Node* sender) {
    // The tag of the button has to be the index of its stage, which is also the index of its
    // award.
    const int index = sender->getTag();
    if (index >= std::ssize(activity().selfAwards)) return;
    const Activities::Award award = activity().selfAwards[index];
    // Recorded before showStage(), which looks the bound up in gotAwards and so hides the claim
    // button at once.
    activity().gotAwards.push_back(award.bound);
    showStage(m_stages[index], &award);

    if (m_mode == Mode::Invite) {
        QVNetCommand::create(Activities::kInviteCommand)->add("action", "getAward")->add("key", award.bound)->send();
    } else {
        sendGoalAction(m_mode == Mode::TrainOrder ? Activities::kTrainOrderKey : Activities::kContributeKey,
                       "getSelfAward", "key", award.bound);
    }
    // The stages lie 186.6 apart: for index 2 the reward starts at x = 137.8 + 373.2 = 511.
    ActivityKit::rewardAction(award.reward, *getNode(), {137.8f + 186.6f * index, 440.8f});
}

void FBInviteActivityLayer::onParticipateBtn() {
    // Without a login the press only starts one, and the selector stays closed.
    if (!QVUtilies::fbIsLogin()) return QVUtilies::fbLogin();
    FriendSelectUI* selector = FriendSelectUI::shared();
    selector->selectMode = "invite";
    // The selector is shared, so its list is assigned anew before the loop appends. It leaves out
    // friends invited before and friends who already play.
    selector->excludeUids = activity().invitedUids;
    for (const QVPlayer* playing : gameSession()->fbFriends)
        NumberList::append(selector->excludeUids, playing->facebookId);
    selector->open();
}

void FBInviteActivityLayer::showContribution() {
    const QVDBBaseDefault* item = QVDatabaseDefault::shared()->objectForKey(activity().activityItem);
    const std::string name = item ? localized(item->name) : "";
    m_detailLabel->setString(localized("ge_contribute_activity_two", name, name));
    showImage(m_itemPicture, iconOf(activity().activityItem));
    for (Node* part : std::initializer_list<Node*>{m_activityPicture, m_timeLabel, m_timePicture})
        part->setVisible(false);

    // The amount starts at everything the player owns.
    m_chosen = m_owned = gameSession()->getItemCountInPackageById(activity().activityItem);
    showAmount();
    // Has to follow showAmount(), which enables minus for any amount above 0. Here a single item
    // leaves it disabled.
    m_minusButton->setEnabled(m_chosen > 1);
}

void FBInviteActivityLayer::showAmount() {
    // Callers may step past either end, or lower m_owned first, and rely on this to bring the
    // amount back between 0 and m_owned.
    m_chosen = std::max(std::min(m_chosen, m_owned), 0);
    m_amountLabel->setString(std::to_string(m_chosen));
    m_minusButton->setEnabled(m_chosen > 0);
    m_plusButton->setEnabled(m_chosen < m_owned);
    m_contributeButton->setEnabled(m_chosen > 0);
}

void FBInviteActivityLayer::startStepping(int direction) {
    m_direction = direction;
    // Scheduled before the first step, because stepAmount() unschedules itself at a limit. A
    // schedule made after that would run on.
    schedule(&FBInviteActivityLayer::stepAmount, kStepSeconds);
    stepAmount();
}

void FBInviteActivityLayer::stepAmount() {
    m_chosen += m_direction;
    showAmount();
    // Holding plus ends at all that is owned, holding minus at 1: from 5, one long press gives 4,
    // 3, 2, 1. Another press on minus then gives 0, which disables contributing.
    if (m_direction > 0 ? m_chosen == m_owned : m_chosen < 2) stopStepping();
}

// The command, the package and the reward all use m_chosen before showAmount() may lower it.
// Handing in 7 of 10 items with an award of 2 each pays 14, leaves m_owned at 3 and brings
// m_chosen down to 3.
void FBInviteActivityLayer::onContributeBtn() {
    if (m_chosen < 1) return;
    Activities& goal = activity();
    sendGoalAction(Activities::kContributeKey, "ContributeItem", "num", m_chosen);
    gameSession()->updatePackageItemCountById(goal.activityItem, -m_chosen);
    ActivityKit::rewardAction({goal.activityItemAward.id, goal.activityItemAward.count * m_chosen}, *getNode(),
                              {137.8f, 140.8f});
    m_owned -= m_chosen;
    // Raised here so that showDetail() moves the bar and opens stages at once. totalPoints is the
    // sum of all players, which other tabs read.
    goal.userNum += m_chosen;
    goal.totalPoints += m_chosen;
    showAmount();
    showDetail();
}

}  // namespace Tolvane
