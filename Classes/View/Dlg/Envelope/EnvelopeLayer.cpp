/*
 * Shows the letter waiting in the game session and hands over its reward when the button is
 * pressed. onActive() only reads the letter; onGetRewardBtnClick() reads it again, removes it from
 * the session, starts the flight, claims the reward from the server and publishes the letter's
 * story. After closing, it leads on to either the daily deal or the account binding popup.
 * setBuilding() should come before the showing, because without a building the reward is claimed
 * but no icon flies.
 */
#include "View/Dlg/Envelope/EnvelopeLayer.h"

#include "Controller/QVActivityManager.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/BuildingUtil.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Envelope/GemRewardLayer.h"
#include "View/Dlg/Facebook/FacebookReward.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Iso/QVIsoUnmoveable.h"

namespace Tolvane {

namespace {

// None unless the item is known.
std::optional<ItemAmount> rewardOf(const Dictionary& letter) {
    const ItemAmount reward = ItemAmount::parse(letter.text("reward"));
    // An id missing from the database counts as no reward, so callers may look up the record of a
    // returned reward without a check.
    const bool isKnown = letter.contains("reward") && QVDatabaseDefault::shared()->objectForKey(reward.id);
    return isKnown ? std::optional(reward) : std::nullopt;
}

void sendGetRewardCmd(const std::string& key) {
    QVNetCommand::create("reward/GetRewardCmd")->add("reward_key", key)->send();
}

void publishStory(const Dictionary& story) {
    // A story lacking one of these three parts is not published at all.
    if (!story.contains("title") || !story.contains("description") || !story.contains("imgurl")) return;
    QVUtilies::fbPublishStory(localized("gameName"), story.text("title"), story.text("description"),
                              QVStaticData::shared()->stringFromKey("google_play_link"), story.text("imgurl"),
                              "reward");
}

bool isDailyDealOnSale() {
    const Newspaper* paper = Newspaper::shared();
    // Both must hold: a deal with time left may be sold out, and one in stock may have run out of
    // time.
    return DailyDeal::of(paper->getNextNewsPaperList()).secondsLeft > 0 && paper->dailyDealStock > 0;
}

}  // namespace

EnvelopeLayer::EnvelopeLayer() : SharedDialog("envelopePop.ccbi", "EnvelopeLayer", PopupTag::kEnvelope) {}

EnvelopeLayer* EnvelopeLayer::setBuilding(QVIsoUnmoveable* building) {
    // Held weakly, so the dialog does not keep the building alive and must expect it to be gone.
    m_building = building;
    return this;
}

int EnvelopeLayer::getRewardNum() {
    // The session's parameters are one string, with commas between entries and a colon between key
    // and value.
    return CommUtil::strToDic(gameSession()->openparams, ",", ":")->intValue("stopServerCompensateAct");
}

void EnvelopeLayer::bind(LayoutBindings& layout) {
    layout.member("LabelTitle", m_titleLabel);
    layout.member("LabelContent", m_messageLabel);
    layout.member("LabelGemNum", m_countLabel);
    layout.member("gem", m_picture);
    layout.button("onGetRewardBtnClick", this, &EnvelopeLayer::onGetRewardBtnClick);
}

void EnvelopeLayer::onActive() {
    const Dictionary& letter = Dictionary::orEmpty(gameSession()->getgodReward());
    // Only a letter without a title gets the default one; a title that is present but empty is
    // shown as it is.
    m_titleLabel->setString(letter.contains("title") ? letter.text("title") : localized("EnvelopeTitle"));
    m_messageLabel->setString(letter.text("message"));
    const std::optional<ItemAmount> reward = rewardOf(letter);
    // The picture may still be that of an earlier letter, so it is hidden when there is no reward.
    m_picture->setVisible(reward.has_value());
    m_countLabel->setString(reward ? fmt::format("X{}", reward->count) : "");
    if (reward) showImage(m_picture, iconOf(reward->id));
}

void EnvelopeLayer::onGetRewardBtnClick() {
    // Keeps the letter alive after the session lets go of it below; its reward key and story are
    // still read after that.
    const RefPtr<Dictionary> held = gameSession()->getgodReward();
    const Dictionary& letter = Dictionary::orEmpty(held);
    const std::optional<ItemAmount> reward = rewardOf(letter);
    // Removed before the reward is handled, so that another press finds no reward to claim.
    gameSession()->setgodReward(nullptr);
    // A letter without a known reward sends no claim, but its story is still published.
    if (reward) {
        flyReward(*reward);
        sendGetRewardCmd(letter.text("reward_key"));
    }
    publishStory(letter.section("fb_feed"));
    close();

    // Only a gift of cash leads to the deal, which the player could spend it on.
    if (reward && reward->id == ItemId::kCash && isDailyDealOnSale()) {
        GemRewardLayer::shared()->cashAmount = reward->count;
        GemRewardLayer::shared()->open();
    } else {
        QVActivityManager::shared()->showFBbindPopup(FacebookReward::kForFriends);
    }
}

void EnvelopeLayer::flyReward(ItemAmount reward) {
    QVIsoUnmoveable* building = m_building;
    // Skips just the animation; the caller sends the claim regardless.
    if (!building) return;
    // Dereferenced without a check, which relies on the reward coming from rewardOf().
    const QVDBBaseDefault& item = *QVDatabaseDefault::shared()->objectForKey(reward.id);
    const char* kind = item.type == ItemType::kDecoration ? Reward::kDecoration : Reward::kPackage;
    // A record of the "Account" kind flies as an amount of its type, anything else as an item with
    // its id and kind.
    const RefPtr<Dictionary> flight = item.data_type == "Account" ? Reward::amount(item.type, reward.count)
                                                                  : Reward::item(reward.id, reward.count, kind);
    // The callback holds its own reference to the flight data, which it needs when the icon lands,
    // after this method has returned.
    BuildingUtil::buildingCollect(building, flight, Callback::create(building, [building, flight](Ref* icon) {
                                      building->endCollectForGiftBox(dynamic_cast<Node*>(icon), flight);
                                  }));
}

}  // namespace Tolvane
