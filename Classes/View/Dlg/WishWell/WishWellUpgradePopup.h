#pragma once

#include <array>

#include "View/Dlg/WishWell/WishWellDialog.h"
#include "Widget/ControlEvent.h"

namespace Tolvane {

// Shows the well's stars, each of which shortens a wish, and sells the next one for cash.
class WishWellUpgradePopup : public WishWellDialog<WishWellUpgradePopup> {
public:
    WishWellUpgradePopup() : WishWellDialog("wishWellUpgradeUI.ccbi", "WishWellUpgradePopup") {}

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;

    // What must have been spent on wishes for the next star.
    int getNeedCoin() const;
    int calculateNeedPoint() const;
    void onStagePanelDown(Node* sender, ControlEvent event);
    void onUpgradeClick();
    void upgradeStar();

    std::array<RefPtr<Sprite>, QVIsoWishingWell::kMostStars> m_stars;
    std::array<RefPtr<Node>, QVIsoWishingWell::kMostStars> m_panels;
    RefPtr<Node> m_bar;
    RefPtr<Node> m_upgradeGroup;
    RefPtr<Label> m_priceLabel;
    RefPtr<Node> m_bubble;
    RefPtr<Label> m_bubbleLabel;
};

}  // namespace Tolvane
