#pragma once

#include <array>

#include "View/Dlg/Offers/TickingDialog.h"

namespace Tolvane {

// Sells visit energy for cash, and counts down to the next free point, which the game controller credits.
class QVEnergyBuyLayer : public TickingDialog<QVEnergyBuyLayer> {
public:
    QVEnergyBuyLayer();

private:
    static constexpr int kPackCount = 3;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override { updateEnergyLT(); }
    void onGameTick() override { updateEnergyLT(); }

    void updateEnergyLT();
    void updateEnergyTime();
    void onEnergyAddClick(Node* sender);
    void onCloseButtonClick();

    RefPtr<Label> m_info;
    RefPtr<Node> m_bar;
    std::array<RefPtr<Label>, kPackCount> m_amounts;
    std::array<RefPtr<Label>, kPackCount> m_prices;
};

}  // namespace Tolvane
