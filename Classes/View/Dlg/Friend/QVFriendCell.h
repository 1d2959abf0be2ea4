#pragma once

#include "Ext/BooleanObject.h"
#include "View/Dlg/Friend/FriendCard.h"

namespace Tolvane {

class QVNetResult;

// A card of the friend bar: a friend to visit, remove or make a true friend, or the offer to connect Facebook.
class QVFriendCell : public FriendCard {
public:
    void drawCell(int index) override;
    QVPlayer* getData(int index) const override;

    // Takes over the account of a login reply.
    void onLoginNewSuccess(QVNetResult* result);
    void onLoginNewFail() {}

private:
    // QVFriendCell.cpp
    void forgetLastEntry();
    void showFace(bool isPlayer);
    void showKind(const QVPlayer& player);
    void showPromotion();
    void loadPicture(const std::string& url);
    void onPictureLoaded(String* path);
    void mDeleteFriendClick() override;
    void onGameFriendClick() override;

    // QVFriendCellFacebook.cpp
    void updateFBLabel();
    void showFacebookState(std::string_view key);
    void OngofacebookClick(ControlButton* sender) override;
    void onFacebookLogout();
    void onFacebookLogin(BooleanObject* succeeded);
    void onFacebookUserId(String* id);
    void onFacebookConnected(Ref* result);
    void onBindFacebook(QVNetResult* result);

    std::string m_pictureUrl;  // of the picture that the card waits for
};

}  // namespace Tolvane
