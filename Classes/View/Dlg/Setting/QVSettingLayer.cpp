/*
 * Fills the settings dialog afresh each time it becomes active and handles the taps on its
 * switches, language, support and version buttons. bind ties layout names to members and
 * callbacks, and onActive then reads volumes, versions, language and account state into those
 * members. A tap on a switch writes the volume through QVAudioEngine, and showSwitches reads it
 * back from QVStaticData. On a store's channel showStoreButtons runs last and replaces what the
 * account methods have just set.
 */
#include "View/Dlg/Setting/QVSettingLayer.h"

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Ext/QVDevice.h"
#include "Model/QVPlayer.h"
#include "Net/QVCustomerService.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Language/QVLanguageLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr std::string_view kChannelsWithoutButtons[] = {"xiaomi", "gfan",     "vivo",   "iapppay", "huawei",
                                                        "amigo",  "appchina", "lenovo", "meizu",   "wdj"};
constexpr std::string_view kChannelsWithoutSign[] = {"kuaiyong", "pp"};

// Anything below full counts as off.
bool isOn(float volume) {
    // A volume of 0.5 is shown as off, so the next tap on its switch sets 1 rather than 0.
    return volume >= 1;
}

}  // namespace

QVSettingLayer::QVSettingLayer() : SharedDialog("setting.ccbi", "QVSettingLayer", PopupTag::kSetting) {}

void QVSettingLayer::bind(LayoutBindings& layout) {
    layout.member("fbBtn", m_facebookButton);
    layout.member("gpBtn", m_googleButton);
    layout.member("musicBtn", m_musicButton);
    layout.member("voiceBtn", m_soundButton);
    layout.member("facebookBtn_bg", m_facebookSign);
    layout.member("googleNotice", m_googleNotice);
    layout.member("googleOnly", m_googleOnly);
    layout.member("langSpr", m_flag);
    layout.member("version", m_versionLabel);
    layout.member("newVersion", m_newVersionLabel);
    layout.member("newVersionGroup", m_newVersionGroup);
    layout.button("onClose", this, &QVSettingLayer::onCloseButtonClick);
    layout.button("onFbBtn", this, &QVSettingLayer::onFbBtn);
    layout.button("onGpBtn", this, &QVSettingLayer::onGpBtn);
    layout.button("onChangeName", this, &QVSettingLayer::onChangeName);
    layout.button("onMusic", this, &QVSettingLayer::onMusic);
    layout.button("onVoice", this, &QVSettingLayer::onVoice);
    layout.button("onChangeLan", this, &QVSettingLayer::onChangeLan);
    layout.button("onVersionBtnClick", this, [] { QVDevice::rateApp(); });
}

void QVSettingLayer::onActive() {
    showSwitches();
    showVersion();
    // updateFbBtn sets its title without looking at the channel, so it has to come before
    // showStoreButtons, which writes the store's title over it.
    updateFbBtn();
    updateGpBtn();
    m_googleNotice->setString(localized("notice_intro", "Google+"));
    showImage(m_flag, QVLocalization::shared()->getLanguge() + ".png");
    if (!SNSPlatform::shared()->isGoogleOrIosChannal()) showStoreButtons();
}

// The "selected" picture is that of a switch that is off.
void QVSettingLayer::showSwitches() {
    const QVStaticData* settings = QVStaticData::shared();
    showBackground(m_musicButton, isOn(settings->getMusicVolume()) ? "musicBtn_normal.png" : "musicBtn_selected.png");
    showBackground(m_soundButton, isOn(settings->getSoundVolume()) ? "voiceBtn_normal.png" : "voiceBtn_selected.png");
}

// The group for a new version shows only if a version was announced and the installed one is below
// it. Both texts are set in any case, as a hidden group does no harm with a stale or empty number.
void QVSettingLayer::showVersion() {
    const std::string installed = QVDevice::getVersionName();
    const std::string announced = QVStaticData::shared()->getNewVersion();
    m_versionLabel->setString(localized("localVersion") + ":" + installed);
    m_newVersionLabel->setString(localized("newVersion") + ":" + announced);
    m_newVersionGroup->setVisible(!announced.empty() && QVGameController::isVersionBelow(installed, announced));
}

// There are three outcomes. A channel in the first list, such as "vivo", hides both buttons and
// the sign. One in the second, such as "pp", keeps the buttons but has no sign. Any other shows
// all three.
void QVSettingLayer::showStoreButtons() {
    const std::string channel = QVUtilies::getMetaDataValue("SNS_CHANNEL");
    const bool hasButtons = std::ranges::count(kChannelsWithoutButtons, channel) == 0;
    const bool hasSign = hasButtons && std::ranges::count(kChannelsWithoutSign, channel) == 0;
    m_facebookButton->setTitle(SNSPlatform::shared()->getValueForKey("addWanYou"));
    m_googleButton->setTitle(SNSPlatform::shared()->getValueForKey("switchAccount"));
    m_facebookButton->setVisible(hasButtons);
    m_googleButton->setVisible(hasButtons);
    m_facebookSign->setVisible(hasSign);
    // The picture's name comes from the channel, so a channel "abc" needs "abcBg.png". One without
    // such a picture belongs in kChannelsWithoutSign.
    if (hasSign) showImage(m_facebookSign, channel + "Bg.png");
    m_googleOnly->setVisible(false);
}

void QVSettingLayer::onMusic() {
    QVAudioEngine::shared()->setBackgroundMusicVolume(isOn(QVStaticData::shared()->getMusicVolume()) ? 0 : 1);
    // The picture follows the volume stored in QVStaticData, not the one just passed on, so it
    // changes only if the stored value has changed by now.
    showSwitches();
}

void QVSettingLayer::onVoice() {
    QVAudioEngine::shared()->setEffectsVolume(isOn(QVStaticData::shared()->getSoundVolume()) ? 0 : 1);
    showSwitches();
}

void QVSettingLayer::onChangeLan() {
    // This dialog is back a frame before popups hear of a new language, too early for that to renew its texts.
    setCCBLoaded(false);
    QVPopupManager::shared()->pushAndShowPopup(QVLanguageLayer::shared());
}

// The button leads to the support page, despite its name.
void QVSettingLayer::onChangeName() {
    // The page is given the player's game uid as text, so an active player must exist.
    QVCustomerService::openSupportPage(std::to_string(activePlayer()->gameuid));
}

}  // namespace Tolvane
