#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class TableViewContainer;

// The bar of friends along the bottom of the screen, with a second tab for those who ask for help. The HUD slides it
// up; it slides down by itself.
class FriendLayer : public SharedDialog<FriendLayer> {
public:
    FriendLayer();
    ~FriendLayer() override;

    // Draws the friends anew, if the server has sent them.
    void refresh();
    void hide() { onCloseButtonClick(); }
    void setFriendBtnEnabled(bool enabled);

    bool getIsFriendShow() const { return m_isShown; }
    void setIsFriendShow(bool shown) { m_isShown = shown; }
    // False after the followers tab, until the friends tab is chosen.
    bool getIsFriendTab() const { return m_isFriendTab; }
    void setIsFriendTab(bool isFriendTab) { m_isFriendTab = isFriendTab; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch* touch) override;

private:
    enum class Tab { Help, Friends, Followers };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override;
    void dispose() override;

    void awaitFriendList();
    void initLeftBarItem();
    void needHlepItem();
    void onFacebookLogin();

    void chooseTab(Tab tab, const char* analyticsLabel);
    void showTab();
    void onFriendClick();
    void onFollowerClick();
    void onHelpClick();

    void onAddFriendClick();
    void onSettingBtnClick();
    void onCloseButtonClick();
    void closeCallBack();
    void keepListOffset();

    RefPtr<Sprite> m_background;
    RefPtr<Sprite> m_messageTip;
    RefPtr<Node> m_friendLayer;
    RefPtr<Node> m_followerLayer;
    RefPtr<Node> m_friendListHolder;
    RefPtr<Node> m_helpListHolder;
    RefPtr<Label> m_noHelpNeededLabel;
    RefPtr<ControlButton> m_helpTab;
    RefPtr<ControlButton> m_friendsTab;
    RefPtr<ControlButton> m_followersTab;
    RefPtr<ControlButton> m_friendIcon;
    RefPtr<ControlButton> m_closeButton;
    RefPtr<ControlButton> m_addFriendButton;
    RefPtr<ControlButton> m_settingButton;
    RefPtr<TableViewContainer> m_friendTable;
    RefPtr<TableViewContainer> m_helpTable;

    Tab m_currentTab = Tab::Friends;
    bool m_isShown = false;
    bool m_isFriendTab = true;
    Point m_savedBarPosition;
    Point m_savedListOffset;  // zero for none
};

}  // namespace Tolvane
