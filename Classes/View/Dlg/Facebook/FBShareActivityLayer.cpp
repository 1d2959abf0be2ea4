/*
 * Shows the like, share and global rewards of a share activity and pays them out. onActive() draws
 * everything from the shared controller; a claim reports its action, changes the controller's
 * values and then grants through rewardAction(). Sharing takes two steps: onShareBtn() starts it
 * and onShared() finishes it when the success notification arrives. The handlers update the local
 * state at once and do not wait for the server's reply.
 */
#include "View/Dlg/Facebook/FBShareActivityLayer.h"

#include <algorithm>
#include <limits>

#include "Controller/QVGlobalActivityController.h"
#include "Controller/QVShareActivityController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/ItemId.h"
#include "Net/ActivityCommand.h"
#include "Scene/ProgressTimer.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kBarTag = 888;
constexpr float kBarEndX = 766.8f;

QVShareActivityController& activity() {
    return *QVShareActivityController::shared();
}

void report(std::string_view action) {
    activityCommandActionFirst(QVShareActivityController::kKey, action)->send();
}

}  // namespace

FBShareActivityLayer::FBShareActivityLayer() : SharedDialog("fbShareActivity.ccbi", "FBShareActivityLayer") {}

FBShareActivityLayer::~FBShareActivityLayer() = default;

void FBShareActivityLayer::bind(LayoutBindings& layout) {
    layout.member("m_likeBtn", m_like.button);
    layout.member("m_likeRewardTTF", m_like.count);
    layout.member("m_likeRewardImg", m_like.icon);
    layout.member("m_shareBtn", m_share.button);
    layout.member("m_shareRewardTTF", m_share.count);
    layout.member("m_shareRewardImg", m_share.icon);
    layout.member("m_leftTimeTTF", m_timeLabel);
    layout.member("m_rewardTTF", m_globalRewardLabel);
    layout.member("m_rewardImg", m_globalRewardIcon);
    layout.member("m_globalAwardBtn", m_globalAwardButton);
    layout.members("m_total", m_digits);
    layout.member("progressLayer", m_progressLayer);
    layout.member("guidePro", m_barPicture);
    layout.member("guideStar", m_star);
    layout.button("onLikeBtn", this, &FBShareActivityLayer::onLikeBtn);
    layout.button("onShareBtn", this, &FBShareActivityLayer::onShareBtn);
    layout.button("onGlobalAwardBtn", this, &FBShareActivityLayer::onGlobalAwardBtn);
    layout.button("onCloseBtn", this, &FBShareActivityLayer::onCloseButtonClick);
}

void FBShareActivityLayer::initialize() {
    // The timer is made from the layout's picture, so bind() must have run; the picture itself is
    // hidden below to leave just the timer's bar.
    m_bar = ProgressTimer::create(m_barPicture);
    m_bar->setMidpoint({0, 0});
    m_bar->setBarChangeRate({1, 0});
    m_bar->setScaleX(0.99f);
    m_bar->setScaleY(1.23f);
    m_bar->setPosition(275, 45);
    m_progressLayer->addChild(m_bar, 0, kBarTag);
    m_barPicture->setVisible(false);
    // Once shared, the button is disabled, and in that state it carries no caption.
    m_share.button->setTitle("", ControlState::Disabled);
}

void FBShareActivityLayer::onActive() {
    m_timeLabel->setString(localized("SpecialLbTime") +
                           QVGlobalActivityController::shared()->getLeftTime(activity().endTime));
    const ItemAmount globalReward = ItemAmount::parse(activity().globalReward);
    m_globalRewardLabel->setString(fmt::format("x{}", globalReward.count));
    if (globalReward.id) showImage(m_globalRewardIcon, iconOf(globalReward.id));
    showOffers();
    showTotal(9);
    showProgress();
}

void FBShareActivityLayer::Offer::show(const std::string& reward) const {
    const ItemAmount item = ItemAmount::parse(reward);
    count->setString(fmt::format("{}x", item.count));
    if (item.id) showImage(icon, iconOf(item.id));
}

void FBShareActivityLayer::showOffers() {
    m_like.show(activity().likeReward);
    // A taken like offer disappears entirely, while a used share offer stays visible with its
    // button disabled.
    for (Node* part : std::initializer_list<Node*>{m_like.button, m_like.count, m_like.icon}) {
        part->setVisible(!activity().hasLiked);
    }
    m_share.show(activity().shareReward);
    m_share.button->setEnabled(!activity().hasShared);
}

void FBShareActivityLayer::showTotal(int highestLeadingDigit) {
    int rest = activity().shareTotal;
    for (Label* digit : m_digits) {
        // The last label takes everything left over instead of one digit, so the limit matters
        // there. A total of 1234567 fills 7, 6, 5, 4, 3 and leaves 12, shown as 9 under a limit of
        // 9 and as 12 under the largest int.
        digit->setString(std::to_string(digit == m_digits.back() ? std::min(rest, highestLeadingDigit) : rest % 10));
        rest /= 10;
    }
}

void FBShareActivityLayer::showProgress() {
    const int target = activity().shareTarget;
    // The 0.1 keeps a target of 0 from dividing by zero and a full bar just under 100 percent: 100
    // of 100 gives about 0.999. Shares past the target are capped.
    const float progress = static_cast<float>(std::min(target, activity().shareTotal)) / (target + 0.1f);
    m_bar->setPercentage(100 * progress);
    // At full progress the star sits almost at kBarEndX; at half it is about half the bar's scaled
    // width to the left.
    m_star->setPositionX(kBarEndX - m_bar->getContentSize().width * m_bar->getScaleX() * (1 - progress));

    const bool isDue = activity().shareTotal >= target && !activity().globalRewardTaken;
    m_globalAwardButton->setEnabled(isDue);
    m_globalAwardButton->stopAllActions();  // one pulse, however often this runs
    // A pulse stopped midway would otherwise leave the button enlarged.
    m_globalAwardButton->setScale(1);
    if (isDue) m_globalAwardButton->runAction(pulseForever(1.1f, 1, 0.5f));
}

void FBShareActivityLayer::onLikeBtn() {
    QVUtilies::fbShowFansWall("mailbox");
    report("clickPraise");
    activity().hasLiked = true;
    showOffers();
    rewardAction(activity().likeReward, m_like.button);
}

void FBShareActivityLayer::onShareBtn() {
    // This press ends with the login; nothing here resumes the share afterwards.
    if (!QVUtilies::fbIsLogin()) return QVUtilies::fbLogin();
    // Registered before sharing, so a result that arrives during the call is not missed.
    SafeNotificationCenter::shared()->addObserver(this, &FBShareActivityLayer::onShared, Notification::kFBShareSuccess);
    QVUtilies::fbShare(QVStaticData::shared()->stringFromKey("share_link"));
}

void FBShareActivityLayer::onShared(BooleanObject* succeeded) {
    // A failed result leaves the observer in place for a later success.
    if (!succeeded || !succeeded->value()) return;
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kFBShareSuccess);
    report("clickShare");
    activity().hasShared = true;
    ++activity().shareTotal;
    showOffers();
    showTotal(std::numeric_limits<int>::max());
    // The share that reaches the target makes the global reward due at once, not at the next show.
    showProgress();
    rewardAction(activity().shareReward, m_share.button);
}

void FBShareActivityLayer::onGlobalAwardBtn() {
    m_globalAwardButton->stopAllActions();
    m_globalAwardButton->setScale(1);
    m_globalAwardButton->setEnabled(false);
    report("getShareAward");
    // Keeps showProgress() from enabling the button again.
    activity().globalRewardTaken = true;
    rewardAction(activity().globalReward, m_globalAwardButton);
}

void FBShareActivityLayer::rewardAction(const std::string& reward, const Node* from) {
    const ItemAmount item = ItemAmount::parse(reward);
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(item.id);
    // An unknown item or a count of 0 or less grants nothing and flies nothing.
    if (!record || item.count <= 0) return;
    grantItem(item);
    // Tickets share one target chosen by item type; other items find theirs by id.
    flyToHud({.item = item,
              .target = record->data_type == ItemType::kTicket ? HudTarget::kTicket : hudTargetOf(item.id),
              .start = from->convertToWorldSpace(from->getContentSize().center())});
}

}  // namespace Tolvane
