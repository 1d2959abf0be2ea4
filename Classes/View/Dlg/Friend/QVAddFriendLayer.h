/*
 * Declares a dialog that holds just its widgets and one table; the recommended players stay in the
 * session's record, from which recommendItemList() draws them, so a change there needs a new call.
 */
#pragma once

#include "Ext/BooleanObject.h"
#include "View/Dlg/SharedDialog.h"

namespace engine {
class EditBox;
}

namespace Tolvane {

class TableViewContainer;

// Finds new friends: by id, on Facebook, or among the recommended players.
class QVAddFriendLayer : public SharedDialog<QVAddFriendLayer> {
public:
    QVAddFriendLayer();
    ~QVAddFriendLayer() override;

    // Also the observer of kRecommendFriendListLoaded; without a table it does nothing.
    void recommendItemList();

    // Notices
    static void giveRewardTip();
    static void OldFriendTip();
    // The node rises and fades; no id can be sent meanwhile.
    void fontAction(Node* notice);
    void show() {}

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void dispose() override;

    void showStoreChannelButtons();
    // True shows the page with the id input, false the recommended players.
    void showTab(bool invite);
    void onAddRecommendAllBtn();
    void onAddFriendIdClick();
    void onCopyIdClick();
    void onGoogleClick();
    void onFacebookClick();
    // Ends the wait that onFacebookClick() began; null counts as a failed login.
    void onFacebookLogin(BooleanObject* succeeded);
    void onClosedClick();

    RefPtr<ControlButton> m_inviteTab;
    RefPtr<ControlButton> m_recommendTab;
    RefPtr<Node> m_inviteLayer;
    RefPtr<Node> m_recommendLayer;
    RefPtr<Node> m_listHolder;
    RefPtr<Label> m_ownIdLabel;
    RefPtr<Label> m_methodTip;
    RefPtr<Label> m_inviteTip;
    RefPtr<ControlButton> m_addByIdButton;
    RefPtr<ControlButton> m_addAllButton;
    RefPtr<ControlButton> m_storeButton;
    RefPtr<ControlButton> m_facebookButton;
    RefPtr<EditBox> m_idInput;
    // Made by initialize() and emptied by dispose(), so check it before use.
    RefPtr<TableViewContainer> m_recommendTable;
};

}  // namespace Tolvane
