#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVNetResult;

// The settings: music and sound, the language, support, the version, and the accounts that the farm is bound to. On a
// store's channel the two account buttons do that store's things instead.
class QVSettingLayer : public SharedDialog<QVSettingLayer> {
public:
    QVSettingLayer();

    // Connects or disconnects Facebook; the dialog need not be open.
    void onFbBtn();
    // The friend bar's Facebook card keeps this up to date too.
    bool isFacebookBound() const { return m_bFacebookBound; }
    void setFacebookBound(bool bound) { m_bFacebookBound = bound; }

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void purgePopup() override {}  // it may be waiting for an account's answer

    void showSwitches();
    void showVersion();
    void showStoreButtons();
    void onMusic();
    void onVoice();
    void onChangeLan();
    void onChangeName();

    // QVSettingLayerAccounts.cpp
    void updateFbBtn();
    void onFBLoginNotified(Boolean* succeeded);
    void onFBSetUidNotified(String* uid);
    void onFBConnectResultNotified(Ref* result);
    void onBindFacebook(QVNetResult* result);
    void onFBLogoutNotified();

    void onGpBtn();
    void updateGpBtn();
    void onGPLoginNotified(Boolean* succeeded);
    void onGPSetUidNotified(String* uid);
    void onBindGooglePlay(QVNetResult* result);
    void onGPLogoutNotified();

    void switchChannelLogin();
    void channelLoginSucc(String* uid);

    bool m_bFacebookBound = false;
    bool m_bGooglePlusBound = false;
    // What to store again if the server refuses the binding.
    std::string m_facebookUidBefore;
    std::string m_googleUidBefore;

    RefPtr<ControlButton> m_facebookButton;
    RefPtr<ControlButton> m_googleButton;
    RefPtr<ControlButton> m_musicButton;
    RefPtr<ControlButton> m_soundButton;
    RefPtr<Sprite> m_facebookSign;
    RefPtr<Label> m_googleNotice;
    RefPtr<Node> m_googleOnly;
    RefPtr<Sprite> m_flag;
    RefPtr<Label> m_versionLabel;
    RefPtr<Label> m_newVersionLabel;
    RefPtr<Node> m_newVersionGroup;
};

}  // namespace Tolvane
