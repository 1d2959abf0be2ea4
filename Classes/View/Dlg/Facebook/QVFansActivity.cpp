/*
 * Works one button that has two jobs. initialize copies the fan page's address and the granted
 * cash out of the session's deReward; while m_reward is above 0 the button pays it, and at 0 it
 * publishes a story instead. updateButton derives title and enabled state from m_reward and the
 * stored flag, so it has to run after either of them changes.
 */
#include "View/Dlg/Facebook/QVFansActivity.h"

#include "Controller/QVAudioEngine.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// The key contains the player's id, so players who share these settings do not share the flag:
// gameuid 42 gives "fansShare42".
std::string publishedKey() {
    return fmt::format("fansShare{}", activePlayer()->gameuid);
}

}  // namespace

QVFansActivity::QVFansActivity() : SharedDialog("fansActivity.ccbi", "QVFansActivity", PopupTag::kFansActivity) {}

QVFansActivity::~QVFansActivity() = default;

void QVFansActivity::bind(LayoutBindings& layout) {
    layout.member("m_rewardOrShareBtn", m_rewardOrShareButton);
    layout.button("onRewardOrShareBtn", this, [this] { m_reward > 0 ? takeReward() : publishStory(); });
    layout.button("onGotoFBBtn", this, &QVFansActivity::onGotoFBBtn);
    layout.button("onCloseBtn", this, &QVFansActivity::onCloseButtonClick);
}

void QVFansActivity::initialize() {
    m_fanPageUrl = gameSession()->deReward->text("url");
    m_reward = gameSession()->deReward->intValue("reward");
    updateButton();
}

void QVFansActivity::updateButton() {
    m_rewardOrShareButton->setTitle(localized(m_reward > 0 ? "领奖" : "分享"));
    m_rewardOrShareButton->setEnabled(m_reward > 0 || QVStaticData::shared()->getString(publishedKey()) != "1");
}

void QVFansActivity::takeReward() {
    // m_reward is emptied before anything is paid, so a second click cannot pay again. The
    // session's copy is cleared too, because initialize reads the amount from there.
    const ItemAmount reward{ItemId::kCash, std::exchange(m_reward, 0)};
    gameSession()->deReward->setInt("reward", 0);
    QVNetCommand::create("reward/GetDeRewardCmd")->send();
    grantItem(reward);
    flyToHud({.item = reward, .target = "", .ratio = 0.5f});
    QVAudioEngine::shared()->playEffect("LootPickupCoin");
    Gui::shared()->setLikeBtnVisible(false);
    updateButton();
    close();
}

void QVFansActivity::publishStory() {
    QVStaticData* settings = QVStaticData::shared();
    QVUtilies::fbPublishStory(localized("gameName"), localized("feedshop1"), localized("feedshop2"),
                              settings->stringFromKey("google_play_link"), settings->stringFromKey("feed_trade_pic"),
                              "QVFansActivity");
    // Stored without waiting for the outcome of the story. updateButton reads it back and disables
    // the button.
    settings->setString(publishedKey(), "1");
    updateButton();
}

void QVFansActivity::onGotoFBBtn() {
    if (!m_fanPageUrl.empty()) QVDevice::openURL(m_fanPageUrl);
}

}  // namespace Tolvane
