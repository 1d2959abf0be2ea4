/*
 * Draws one row of the portrait list and applies the portrait that is tapped. drawCell stores each
 * portrait's number as its button's tag, and onChooseBtn reads the choice back from there. The
 * choice is written to the active player and sent to the server before the picker closes.
 */
#include "View/Dlg/Setting/QVChangePortraitItem.h"

#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Sprite.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Setting/QVChangePortraitLayer.h"
#include "View/Dlg/Setting/QVSettingLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kFacebookPicture = 0;

}  // namespace

QVChangePortraitItem::QVChangePortraitItem() : QVCellBase("changePortraitItem.ccbi") {}

QVChangePortraitItem::~QVChangePortraitItem() = default;

void QVChangePortraitItem::bind(LayoutBindings& layout) {
    layout.members("m_pPortraitImage", m_pictures);
    layout.members("m_pChoose", m_marks);
    layout.members("m_pChooseBtn", m_buttons);
    layout.member("m_pFbLayer", m_facebookCover);
    layout.button("onChooseBtn", this, &QVChangePortraitItem::onChooseBtn);
}

void QVChangePortraitItem::drawCell(int row) {
    const std::string& current = activePlayer()->photourl;
    m_facebookCover->setVisible(row == 0 && SNSPlatform::shared()->isGoogleOrIosChannal());
    for (int slot = 0; slot < kPerRow; ++slot) {
        // Row 1, slot 2 is portrait 6. The tag below has to be set on every draw, since a tap
        // knows its portrait by nothing else.
        const int portrait = kPerRow * row + slot;
        const bool isBuiltIn = portrait != kFacebookPicture;
        showImage(m_pictures[slot], FriendUtil::portraitOf(isBuiltIn ? std::to_string(portrait) : current));
        m_marks[slot]->setVisible(isBuiltIn && portrait == toInt(current));
        m_buttons[slot]->setTag(portrait);
    }
}

void QVChangePortraitItem::onChooseBtn(Node* sender) {
    const int portrait = sender->getTag();
    if (portrait == kFacebookPicture) {
        if (!SNSPlatform::shared()->isGoogleOrIosChannal()) return;
        // Without a Facebook login the tap only starts the one in the settings, and the portrait
        // stays as it was.
        if (!QVUtilies::fbIsLogin()) return QVSettingLayer::shared()->onFbBtn();
    }
    activePlayer()->photourl = std::to_string(portrait);
    QVNetCommand::create("user/ChangeIconCmd")->add("photourl", portrait)->send();
    // Closing opens the profile dialog, which draws the player's portrait, so photourl has to be
    // set by now.
    QVChangePortraitLayer::shared()->onCloseClick();
    Gui::shared()->showHeadImg();
}

}  // namespace Tolvane
