#pragma once

#include "Layout/LayoutBindings.h"
#include "Prelude.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

// The nodes of the HUD's layout; for the HUD's own files.
struct GuiWidgets {
    void bind(LayoutBindings& layout);
    std::array<Node*, 4> corners() const { return {topLeft, topRight, bottomLeft, bottomRight}; }

    RefPtr<Node> topLeft, topRight, bottomLeft, bottomRight;

    // The player
    RefPtr<Node> portraitGroup;
    RefPtr<Sprite> portrait;
    RefPtr<Label> name, farmTitle;

    // Counters
    RefPtr<Label> coins, cash, level, charmLevel, charmProgress;
    RefPtr<Node> expIcon, coinIcon, cashIcon, energyIcon, charmIcon;
    RefPtr<Node> levelBar, energyBar, ticketBar, charmFill;

    // Buttons
    RefPtr<Node> shopButton, shopBadge, friendButton, goHomeButton, addCashButton, ticketButton;
    RefPtr<Label> shopBadgeCount;
    RefPtr<ControlButton> settingsButton;

    // Offers
    RefPtr<Node> messagePanel, discountPanel, giftBagPanel, storeCentrePanel;
    RefPtr<Node> firstRechargeButton, giftBagButton, likeButton, guideButton, specialOfferButton;
    RefPtr<Label> discountTimeLeft;

    struct VisitedFriend {
        RefPtr<Node> panel, strangerImage, addButton, removeButton;
        RefPtr<Sprite> friendImage;
        RefPtr<Label> name, level;
    } visited;

    struct StorageStrip {
        RefPtr<Node> panel, background, bar, upgradeButton;
        RefPtr<Sprite> icon;
        RefPtr<Label> text, capacity, upgradeLabel, fullNotice;
        float fullNoticeRestY = 0;
    } strip;

    RefPtr<Node> energyReminder;
    RefPtr<Label> energyReminderLabel;
    RefPtr<Node> coinShower;
};

// The tags of a bar's children; see Gui::updateProgressBar().
namespace BarTag {

inline constexpr int kFill = 1;
inline constexpr int kText = 2;
inline constexpr int kName = 3;
inline constexpr int kPlainText = 4;
inline constexpr int kValue = 20;  // the energy reminder's
inline constexpr int kFullScale = 100;

}  // namespace BarTag

// Ends a pulse or a blink.
void calmDown(Node* button, float scale = 1);
// Tells the analytics which button was pressed.
void reportClick(const std::string& label);

}  // namespace Tolvane
