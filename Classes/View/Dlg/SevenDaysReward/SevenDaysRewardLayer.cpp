/*
 * Shows seven reward cards and lets the player claim the one that is due. The session's
 * sevenDayGet, a count of claimed days, is also the index of the next card. On activation
 * onloadCommodity resets every card through showCard and then lets offer open the due one. A tap
 * leads to claim, which updates the session, grants the item and tells the server. setAwaitsClaim
 * keeps the board from being closed by the player until then, and onClose reads the same flag to
 * decide whether the greetings move on.
 */
#include "View/Dlg/SevenDaysReward/SevenDaysRewardLayer.h"

#include "Controller/QVActivityManager.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Net/ActivityCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

// Days count from 0 here, and from 1 on the wire.
constexpr int kLastDay = SevenDaysRewardLayer::kDays - 1;
// A saw, axes, shears, pickaxes and dynamite, then cash.
constexpr ItemAmount kRewards[] = {
    {100011, 1}, {100010, 2}, {100016, 1}, {100012, 2}, {100013, 1}, {ItemId::kCash, 2}, {ItemId::kCash, 10},
};

bool isTodayClaimed() {
    return gameSession()->lastday == gameSession()->today;
}

}  // namespace

SevenDaysRewardLayer::SevenDaysRewardLayer() : SharedDialog("sevenDaysReward.ccbi", "SevenDaysRewardLayer") {}

void SevenDaysRewardLayer::bind(LayoutBindings& layout) {
    for (int day = 0; day < kDays; ++day) {
        Card& card = m_cards[day];
        layout.member("dayLb", day, card.title);
        layout.member("numLb", day, card.count);
        layout.member("sprite", day, card.icon);
        layout.member("right", day, card.claimedMark);
        layout.member("light", day, card.highlight);
        // The seventh card has no background, claim button or tap area under the numbered names.
        // Its claim button is bound as "dogbtn" after the loop, and its background stays null.
        if (day == kLastDay) break;
        layout.member("rewardbg", day, card.background);
        layout.member("rewardbtn", day, card.claimButton);
        layout.member("emptyBtn", day, card.tapArea);
    }
    layout.member("dogbtn", m_cards[kLastDay].claimButton);
    layout.member("closeBtn", m_closeButton);
    layout.member("background", m_teaser[0]);
    layout.member("box", m_teaser[1]);
    layout.member("dogtext", m_teaser[2]);
    layout.button("onCloseBtnClick", this, &SevenDaysRewardLayer::onCloseBtn);
    layout.button("onRewardClick", this, &SevenDaysRewardLayer::onRewardClick);
    layout.button("onDogClick", this, &SevenDaysRewardLayer::onDogClick);
}

void SevenDaysRewardLayer::initialize() {
    m_cards[kLastDay].tapArea = m_cards[kLastDay].claimButton;
    for (int day = 0; day < kDays; ++day) {
        const Card& card = m_cards[day];
        card.title->setString(localized("7DayNumber", day + 1));
        card.count->setString(fmt::format("x{}", kRewards[day].count));
        card.claimButton->setTitle(day == kLastDay ? localized("7DayNumber", kDays) : localized("Receive"));
        showImage(card.icon, iconOf(kRewards[day].id));
    }
}

void SevenDaysRewardLayer::onloadCommodity() {
    const int claimedDays = gameSession()->sevenDayGet;
    // With sevenDayGet at 2 and today unclaimed, cards 0 and 1 are marked as claimed and card 2 is
    // offered. At 7 nothing is left to offer, and the board can be closed freely.
    const bool hasOffer = !isTodayClaimed() && claimedDays >= 0 && claimedDays < kDays;
    for (int day = 0; day < kDays; ++day) showCard(day, day < claimedDays);
    // The teaser goes away once today's reward is claimed, except while no day at all counts as
    // claimed.
    for (Node* part : m_teaser) part->setVisible(!isTodayClaimed() || claimedDays < 1);
    setAwaitsClaim(hasOffer);
    if (hasOffer) offer(claimedDays);
}

// Brings a card to its resting state, bright with a mark if reached and dimmed if not, with
// nothing to tap. offer builds on this state, and claim returns to it.
void SevenDaysRewardLayer::showCard(int day, bool reached) {
    const Card& card = m_cards[day];
    for (Node* part : std::initializer_list<Node*>{card.background, card.icon, card.count}) {
        reached ? CommUtil::enableSprite(part) : CommUtil::disableSprite(part);
    }
    card.claimedMark->setVisible(reached);
    card.claimButton->setVisible(false);
    card.claimButton->setEnabled(false);
    card.tapArea->setEnabled(false);
    card.tapArea->setVisible(false);
    // Stops the endless turn that offer started; otherwise each further opening would add another
    // one to it.
    card.highlight->stopAllActions();
    card.highlight->setVisible(false);
}

void SevenDaysRewardLayer::offer(int day) {
    // Comes first because it hides and disables all that the lines below switch on. "Reached"
    // gives the bright look, and only the mark has to be taken off again.
    showCard(day, true);
    const Card& card = m_cards[day];
    card.claimedMark->setVisible(false);
    card.claimButton->setTitle(localized("Receive"));
    card.claimButton->setVisible(true);
    card.claimButton->setEnabled(true);
    card.tapArea->setVisible(true);
    card.tapArea->setEnabled(true);
    if (day == kLastDay) return;
    card.highlight->setVisible(true);
    card.highlight->runAction(turnForever(2));
}

void SevenDaysRewardLayer::claim(int day) {
    QVGameSession* session = gameSession();
    // The session counts the day as claimed at once, without waiting for the server. From here
    // isTodayClaimed is true, so opening the board again offers nothing more today.
    session->lastday = session->today;
    ++session->sevenDayGet;
    // Disables the claim button and the tap area too, so a second tap cannot count the day twice.
    showCard(day, true);
    setAwaitsClaim(false);
    // An item missing from the database is not granted or animated, yet the day still counts and
    // the server is still told.
    if (QVDatabaseDefault::shared()->itemForKey(kRewards[day].id)) {
        grantItem(kRewards[day]);
        flyToHud({kRewards[day]});
    }

    Dictionary* arguments = Dictionary::create();
    // The card's index 2 is sent as day 3.
    arguments->set("day", Integer::create(day + 1));
    activityCommand("LoginSevenDayActivity", "LoginSevenDayAward", arguments)->send();
}

void SevenDaysRewardLayer::onRewardClick(Node* sender) {
    // The sender's tag is the card's index. The clamp keeps the lookups in m_cards and kRewards in
    // range: -1 becomes 0 and 9 becomes 6.
    claim(std::clamp(sender->getTag(), 0, kLastDay));
}

void SevenDaysRewardLayer::onDogClick() {
    // Must come before closing: it clears m_awaitsClaim, without which onClose would not let the
    // greetings go on.
    claim(kLastDay);
    onCloseBtn();
}

void SevenDaysRewardLayer::setAwaitsClaim(bool awaits) {
    m_awaitsClaim = awaits;
    m_closeButton->setEnabled(!awaits);
    setCloseOnKeyBackPressed(!awaits);
}

void SevenDaysRewardLayer::onCloseBtn() {
    close();
}

// However the board closes once its day is claimed, the greetings that wait behind it go on. One that is closed
// unclaimed, as at a new login, shows again at the next farm that loads.
void SevenDaysRewardLayer::onClose() {
    if (!m_awaitsClaim) QVActivityManager::shared()->finish(QVActivityManager::kSevenDaysStep);
}

}  // namespace Tolvane
