/*
 * Ties the HUD's node fields to the nodes of its layout by name, and offers two small helpers for
 * the HUD's buttons. The fields start out empty, so whatever draws or animates the HUD depends on
 * the binding having been done first. The helpers keep no state of their own: one resets a node
 * after an animation, the other picks an analytics event from the session.
 */
#include "View/Dlg/Gui/GuiWidgets.h"

#include "Ext/QVDevice.h"
#include "Model/QVGameSession.h"

namespace Tolvane {

// The strings have to match the layout's own names exactly, while the fields are free to differ,
// as "pointNumTxt" and cash do. Renaming a field is therefore harmless, but renaming a string
// breaks the link to its node.
void GuiWidgets::bind(LayoutBindings& layout) {
    layout.member("m_topLeftLayer", topLeft);
    layout.member("m_topRightLayer", topRight);
    layout.member("m_bottomLeftLayer", bottomLeft);
    layout.member("m_bottomRightLayer", bottomRight);

    layout.member("m_portraitLayer", portraitGroup);
    layout.member("m_myPortrait", portrait);
    layout.member("m_nameTxt", name);
    layout.member("titleTxt", farmTitle);

    layout.member("coinNumTxt", coins);
    layout.member("pointNumTxt", cash);
    layout.member("levelTxt", level);
    layout.member("m_charmLevel", charmLevel);
    // The layout uses both "charm" and "caress" for one counter: this is its text, and
    // "caressprogressbar" below is its fill.
    layout.member("caressprogressTTF", charmProgress);
    layout.member("expBtn", expIcon);
    layout.member("coinIcon", coinIcon);
    layout.member("pointIcon", cashIcon);
    layout.member("energyIcon", energyIcon);
    layout.member("charmSp", charmIcon);
    layout.member("levelBarLayer", levelBar);
    layout.member("energyBarLayer", energyBar);
    layout.member("ticketBarLayer", ticketBar);
    layout.member("caressprogressbar", charmFill);

    layout.member("shopBtn", shopButton);
    layout.member("shopTip", shopBadge);
    layout.member("shopTipNum", shopBadgeCount);
    layout.member("friendBtn", friendButton);
    layout.member("gohomeBtn", goHomeButton);
    layout.member("addPointBtn", addCashButton);
    layout.member("ticketBtn", ticketButton);
    // Bound as a ControlButton, unlike the buttons above, which are held as plain nodes.
    layout.member("settingBtn", settingsButton);

    layout.member("messagelayer", messagePanel);
    layout.member("cashDiscountLayer", discountPanel);
    layout.member("cashDisLeftTime", discountTimeLeft);
    layout.member("firstBuyPackageLayer", giftBagPanel);
    layout.member("miCenterLayer", storeCentrePanel);
    layout.member("m_firstChargeBtn", firstRechargeButton);
    layout.member("buyGiftBagBtn", giftBagButton);
    layout.member("m_fansLikeBtn", likeButton);
    layout.member("m_guideActBtn", guideButton);
    layout.member("specialActTwoBtn", specialOfferButton);

    layout.member("visitFriendLayer", visited.panel);
    layout.member("m_isFriendImg", visited.friendImage);
    layout.member("m_notFriendImg", visited.strangerImage);
    layout.member("m_AddFriendBtn", visited.addButton);
    layout.member("m_deleteFriendBtn", visited.removeButton);
    layout.member("m_friendNameTxt", visited.name);
    layout.member("m_friendLevelTxt", visited.level);

    layout.member("m_showStorageLayer", strip.panel);
    layout.member("m_storageBg", strip.background);
    layout.member("m_storageProgressBar", strip.bar);
    layout.member("m_storageIcon", strip.icon);
    layout.member("m_storageTxt", strip.text);
    layout.member("m_storageFullNumLb", strip.capacity);
    layout.member("m_upgradeBtn", strip.upgradeButton);
    layout.member("m_upgradeBtnLb", strip.upgradeLabel);
    // With this the nodes of the strip are complete; fullNoticeRestY is no node and keeps its
    // initial 0 here.
    layout.member("m_storageFullLb", strip.fullNotice);

    layout.member("m_energyRemindLayer", energyReminder);
    layout.member("m_energyBtnLb", energyReminderLabel);
    layout.member("m_coinAniLayer", coinShower);
}

// Stopping an action leaves the node at whatever size and tint it had just reached, so both are
// set explicitly. All actions on the node end, not just the pulse.
void calmDown(Node* button, float scale) {
    button->stopAllActions();
    button->setScale(scale);
    button->setColor(colors::kWhite);
}

// The event tells new players from old ones and the label names the button, so the same label is
// counted under two events.
void reportClick(const std::string& label) {
    QVDevice::onUMEvent(gameSession()->isnew ? "newuserclick" : "olduserclick", label);
}

}  // namespace Tolvane
