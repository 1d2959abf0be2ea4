/*
 * Shows which login and level rewards are open, and claims them at a click. The state lives in the
 * activity manager's promotion data, not in the layer: initBtn() reads the login days and the
 * claims under "str_a" from it and redraws the slots and the bar. A click handler finds its reward
 * by the button's tag, has claim() tell the server and note the claim in that data, and then
 * credits the reward and lets it fly. The slots must keep the order and length of the reward
 * tables.
 */
#include "View/Dlg/Activity/QVGuideActivityLayer.h"

#include <algorithm>
#include <span>

#include "Controller/QVActivityManager.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/ProgressTimer.h"
#include "Text/Label.h"
#include "View/Dlg/Activity/ActivityKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

struct Milestone {
    int at;  // a day or a level
    ItemAmount reward;
};
// The goods are bricks, bolts and dynamite.
constexpr Milestone kLoginRewards[] = {
    {1, {ItemId::kCoin, 300}},     {2, {100007, 2}},        {3, {100004, 2}},
    {5, {ItemId::kBlueTicket, 2}}, {7, {ItemId::kCash, 5}},
};
constexpr Milestone kLevelRewards[] = {{5, {100013, 2}}, {10, {ItemId::kGoldTicket, 2}}, {15, {ItemId::kCash, 5}}};
constexpr int kLastDay = 7;
constexpr int kBarTag = 888;

// Without data nothing is reached.
Dictionary& promotion() {
    Dictionary* data = QVActivityManager::shared()->getFarmPromotionData();
    return data ? *data : *Dictionary::create();
}

// A claim between two milestones, such as "login_4", counts for the lower one.
bool isClaimed(std::string_view prefix, std::span<const Milestone> milestones, std::size_t slot) {
    // For the login slot of day 3, "login_4" matches, as 4 is at least 3 and below the next
    // milestone, 5. The last slot has no upper limit. The prefix keeps login and level claims
    // apart, since both kinds stand in the same list.
    return std::ranges::any_of(promotion().section("str_a"), [&](const Dictionary::Entry& claim) {
        const std::string& key = textOf(claim.value);
        const int at = toInt(key.substr(key.find('_') + 1));
        const bool belowNext = slot + 1 == milestones.size() || at < milestones[slot + 1].at;
        return key.find(prefix) != std::string::npos && at >= milestones[slot].at && belowNext;
    });
}

}  // namespace

void QVGuideActivityLayer::bind(LayoutBindings& layout) {
    for (int index = 0; Slot & slot : m_loginSlots) {
        layout.member("sRewardBtn0", index, slot.button);
        layout.member("sNumTF0", index, slot.count);
        layout.member("sReward0", index, slot.picture);
        // The index rises with the last member of a slot, so that the lines before it bind the
        // same number.
        layout.member("noRwdImg0", index++, slot.notReachedMark);
    }
    for (int index = 0; Slot & slot : m_levelSlots) {
        layout.member("bRewardBtn0", index, slot.button);
        layout.member("bNumTF0", index++, slot.count);
    }
    layout.member("guidePro", m_barPicture);
    layout.member("progressLayer", m_barHolder);
    layout.member("guideStar", m_star);
    layout.button("onRewadClick", this, &QVGuideActivityLayer::onRewadClick);
    layout.button("onBRewadClick", this, &QVGuideActivityLayer::onBRewadClick);
    layout.button("onCloseBtnClick", this, &QVGuideActivityLayer::onCloseButtonClick);
}

void QVGuideActivityLayer::initialize() {
    m_bar = ActivityKit::createBar(m_barPicture, *m_barHolder, {1, 0}, {353, 0}, {1.3f, 1.2f}, kBarTag);
    for (const Slot& slot : m_loginSlots) slot.count->enableStroke(colors::kBlack, 1);
}

void QVGuideActivityLayer::initBtn() {
    // The limit keeps the bar's share between 0 and 1, however many days the data reports.
    const int days = std::clamp(promotion().intValue("login_days"), 0, kLastDay);
    for (std::size_t index = 0; index < m_loginSlots.size(); ++index) {
        const Slot& slot = m_loginSlots[index];
        const bool claimed = isClaimed("login_", kLoginRewards, index);
        // A claimed reward counts as reached even if the day count is lower, so its picture stays
        // in view without the mark.
        const bool reached = claimed || days >= kLoginRewards[index].at;
        const bool open = reached && !claimed;
        slot.notReachedMark->setVisible(!reached);
        slot.button->setVisible(reached);
        slot.button->setEnabled(open);
        slot.count->setString(fmt::format("X{}", kLoginRewards[index].reward.count));
        slot.count->setVisible(open);
        slot.picture->setVisible(reached);
        // This runs again after each claim, perhaps in the middle of a throb. Without the stop and
        // the reset to scale 1, a claimed picture could go on throbbing or stay small.
        slot.picture->stopAllActions();
        slot.picture->setScale(1);
        if (open) slot.picture->runAction(ActivityKit::beckon());
    }
    for (std::size_t index = 0; index < m_levelSlots.size(); ++index) {
        const Slot& slot = m_levelSlots[index];
        const bool claimed = isClaimed("level_", kLevelRewards, index);
        slot.button->setVisible(!claimed);
        // The level is known even without promotion data, but the claims are not, so the buttons
        // stay shut until there is data.
        slot.button->setEnabled(!claimed && activePlayer()->level >= kLevelRewards[index].at && !promotion().empty());
        slot.count->setString(fmt::format("X{}", kLevelRewards[index].reward.count));
        slot.count->setVisible(!claimed);
    }
    m_star->setPositionX(ActivityKit::fillBar(*m_bar, static_cast<float>(days) / kLastDay, 854.8f));
}

void QVGuideActivityLayer::onRewadClick(Node* sender) {
    // The tag is used as an index into the table without a check, so the layout must number the
    // login buttons 0 to 4. It also places the start of the flight: slot 2 gives x = 137.8 + 373.2
    // = 511.
    const int slot = sender->getTag();
    claim(fmt::format("login_{}", kLoginRewards[slot].at));
    ActivityKit::rewardAction(kLoginRewards[slot].reward, *getNode(), {137.8f + 186.6f * slot, 440.8f});
}

void QVGuideActivityLayer::onBRewadClick(Node* sender) {
    const int slot = sender->getTag();
    claim(fmt::format("level_{}", kLevelRewards[slot].at));
    ActivityKit::rewardAction(kLevelRewards[slot].reward, *getNode(), {215.3f + 302.7f * slot, 245.8f});
}

void QVGuideActivityLayer::claim(const std::string& awardKey) {
    QVNetCommand::create(Command::kWendlePromotion)->add("action", "getAward")->add("awardkey", awardKey)->send();
    Dictionary& data = promotion();
    // The claim is noted without waiting for an answer, so that initBtn() below shuts the slot
    // before it can be clicked again. The first claim has to create the list.
    if (!data.dictionary("str_a")) data.set("str_a", Dictionary::create());
    Dictionary* claims = data.dictionary("str_a");
    // The new key is the number of claims so far: after two claims, the third goes under 2.
    // isClaimed() looks at the values alone.
    claims->setText(claims->count(), awardKey);
    initBtn();
}

}  // namespace Tolvane
