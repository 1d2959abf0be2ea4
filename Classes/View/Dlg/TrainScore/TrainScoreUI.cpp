/*
 * Loads the train ranking and shows it in two tabs. One reply fills both lists, so switching tabs
 * only redraws; onActive() asks again when the data is too old or the score has changed.
 * getModelDicCallBack() keeps the player's own record in m_own, adds it to the friends and numbers
 * them among themselves, while the list of everyone keeps the places from the reply. m_tab decides
 * which list the table, the own line and getCurItemByIdx() read.
 */
#include "View/Dlg/TrainScore/TrainScoreUI.h"

#include <algorithm>

#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Render/SpriteFrameCache.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/Reward.h"
#include "View/Iso/QVIsoEntity.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kFreshSeconds = 1800;
constexpr int kTopListLength = 100;
constexpr Size kTableSize{780, 250};
constexpr Size kRowSize{740, 68};

void append(std::vector<TrainRank>& ranks, const Dictionary& list) {
    for (const Dictionary* record : list.dictionaries()) ranks.push_back(TrainRank::read(*record));
}

// Turns a place among all players into the place within this list.
void renumber(std::vector<TrainRank>& ranks, int TrainRank::*place) {
    // Places 4, 17 and 90 become 1, 2 and 3. Equal places keep their order but get different
    // numbers, and the list is left sorted by this place.
    std::ranges::stable_sort(ranks, {}, place);
    int position = 0;
    for (TrainRank& player : ranks) player.*place = ++position;
}

}  // namespace

TrainScoreUI::TrainScoreUI() : SharedDialog("trainScoreUI.ccbi", "TrainScoreUI") {
    setAllowCleanOnClose(false);
    NotifyUtil::shared()->addObserver(this, &TrainScoreUI::forgetAccount, Notification::kSessionReplaced);
}

void TrainScoreUI::forgetAccount() {
    // A load time of 0 makes the next show ask the server, and without points the former account's
    // reward cannot be claimed.
    m_loadTime = m_rewardPoints = 0;
}

void TrainScoreUI::bind(LayoutBindings& layout) {
    m_ownLine.bind(layout);
    layout.members("m_tabBtn", m_tabButtons);
    layout.member("m_pointTxt", m_pointLabel);
    layout.member("m_timeTxt", m_infoLabel);
    layout.member("m_loadingTxt", m_loadingLabel);
    layout.member("m_pointImg", m_pointImage);
    layout.member("m_pointLayer", m_pointLayer);
    layout.member("m_itemLayer", m_itemLayer);
    layout.button("onCloseBtn", this, &TrainScoreUI::onCloseButtonClick);
    layout.button("onTabBtn", this, &TrainScoreUI::onTabBtn);
    layout.button("onRewardBtn", this, &TrainScoreUI::onRewardBtn);
}

void TrainScoreUI::initialize() {
    m_tabButtons[0]->setTag(kFriendsTab);
    m_tabButtons[1]->setTag(kEveryoneTab);
    m_tab = kFriendsTab;
    m_pointLayer->setVisible(false);
    m_table = QVTableViewExt<TrainScoreItem>::create(m_itemLayer, {25, 0});
    m_table->setSupplier([this](TrainScoreItem& cell, int row) {
        // The row gets a copy, so it does not point into lists that the next reply rebuilds.
        if (const TrainRank* player = getCurItemByIdx(row)) cell.player = *player;
        cell.onOffer = [this] { hideVisitOffers(); };
    });
}

void TrainScoreUI::onActive() {
    showTabs();
    // Data that is 1800 seconds old still counts as fresh; at 1801 it is loaded again.
    const bool isStale = CommUtil::getCurrentTime() - m_loadTime > kFreshSeconds || m_scoreChanged == 1;
    setLoading(isStale);
    if (!isStale) return showRanking();
    QVNetCommand::create("order/OrderTrainRank")->onSuccess(this, &TrainScoreUI::getModelDicCallBack)->send();
}

TrainScoreUI* TrainScoreUI::setBuilding(QVIsoEntity* building) {
    m_building = building;
    return this;
}

const TrainRank* TrainScoreUI::getCurItemByIdx(int row) const {
    return row >= 0 && row < std::ssize(shownRanks()) ? &shownRanks()[row] : nullptr;
}

void TrainScoreUI::setLoading(bool loading) {
    m_loadingLabel->setVisible(loading);
    m_itemLayer->setVisible(!loading);
    // Locked tabs keep onTabBtn() from drawing the lists before the reply has filled them.
    for (ControlButton* tab : m_tabButtons) tab->setEnabled(!loading);
}

void TrainScoreUI::getModelDicCallBack(QVNetResult* result) {
    const Dictionary& reply = result->reply();
    const Dictionary& own = reply.section("myRankInfo");
    m_loadTime = CommUtil::getCurrentTime();
    m_own = TrainRank::read(own);
    // showOwnLine() finds the player in the lists by this id, so it is taken from the active
    // player and not from the reply.
    m_own.gameuid = activePlayer()->gameuid;
    if (m_own.nickName.empty() || m_own.nickName == "null") m_own.nickName = activePlayer()->displayname;
    m_rewardPoints = own.intValue("rewardPoints");
    m_rewardTime = own.intValue("rewardTime");

    m_friends.clear();
    append(m_friends, reply.section("frankList"));
    completeFriends();
    m_everyone.clear();
    append(m_everyone, reply.section("rankList"));
    if (m_own.rank > kTopListLength) append(m_everyone, reply.section("beyondList"));

    showRanking();
    setLoading(false);
}

void TrainScoreUI::completeFriends() {
    TrainRank own = m_own;
    if (own.score == 0) {
        // Behind every friend. The friends come with their places in the whole ranking, so one more than their count
        // put a player without points above a friend with some further down.
        own.rank = static_cast<int>(m_friends.size()) + 1;
        // With three friends at 5, 40 and 300 the player gets 301, sorts last and is renumbered to
        // 4.
        for (const TrainRank& friendsRank : m_friends) own.rank = std::max(own.rank, friendsRank.rank + 1);
        own.level = activePlayer()->level;
    }
    m_friends.push_back(own);
    // Sorted first, so that players who have no last rank do not seem to have changed places.
    std::ranges::stable_sort(m_friends, {}, &TrainRank::rank);
    // Equal last ranks keep the order by rank: if none of three players has one, they get 1, 2 and
    // 3 both times and show no change.
    renumber(m_friends, &TrainRank::lastRank);
    // Rank comes second because the order it leaves is the order of the table.
    renumber(m_friends, &TrainRank::rank);
}

void TrainScoreUI::showTabs() {
    for (ControlButton* tab : m_tabButtons) {
        const char* image = tab->getTag() == m_tab ? "tabBtn_selected.png" : "tabBtn_normal.png";
        tab->setBackgroundSpriteFrame(SpriteFrameCache::shared()->frameOrFile(image));
    }
}

void TrainScoreUI::showRanking() {
    showOwnLine();
    showReward();
    m_table->setProperty(static_cast<int>(shownRanks().size()), ScrollDirection::Vertical, kTableSize, kRowSize);
}

void TrainScoreUI::showOwnLine() {
    const auto listed = std::ranges::find(shownRanks(), m_own.gameuid, &TrainRank::gameuid);
    // In the friends tab this is the place among friends, since completeFriends() put the player
    // there. A player who is not in the list on screen is shown from m_own.
    TrainRank own = listed != shownRanks().end() ? *listed : m_own;
    // Without points the rank reads 0 here, and with the last rank at 0 too RankLine shows no
    // change.
    if (m_tab == kEveryoneTab && m_own.score == 0) own.rank = own.lastRank = 0;
    own.level = activePlayer()->level;
    m_ownLine.show(own);
}

void TrainScoreUI::showReward() {
    const bool hasReward = m_rewardTime >= 1 && m_rewardPoints > 0;
    m_pointLayer->setVisible(hasReward);
    m_pointLabel->setString(std::to_string(m_rewardPoints));
    m_infoLabel->setString(localized(hasReward ? "TrainScoreInfo2" : "TrainScoreInfo"));
    // The twinkle of an earlier call is stopped and its scale undone, or a second one would run on
    // top of it.
    m_pointImage->stopAllActions();
    m_pointImage->setScale(1);
    if (hasReward) CommUtil::twinkSprite(m_pointImage, 0.5f, 0.6f);
}

void TrainScoreUI::hideVisitOffers() {
    for (int row = 0; row < m_table->numberOfCells(); ++row) {
        if (TrainScoreItem* cell = m_table->getCell(row)) cell->hideVisitOffer();
    }
}

void TrainScoreUI::onTabBtn(Node* button) {
    if (button->getTag() == m_tab) return;
    m_tab = button->getTag();
    showTabs();
    showRanking();
}

void TrainScoreUI::onRewardBtn() {
    if (m_rewardPoints == 0 || !m_building) return;
    QVNetCommand::create("order/OrderTrainReward")->send();
    // Zeroed in the same step, so that a second tap does nothing and showReward() hides the layer.
    // The points fly without waiting for a reply.
    m_building->flyReward(Reward::amount(Reward::kPoints, std::exchange(m_rewardPoints, 0)));
    showReward();
}

}  // namespace Tolvane
