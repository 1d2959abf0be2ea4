#pragma once

#include <array>

#include "View/Dlg/EverydaySpecial/SpecialBoard.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Five everyday specials side by side; those that cannot be had are grey.
class QVEverydaySpecial : public SharedDialog<QVEverydaySpecial, SpecialBoard> {
public:
    QVEverydaySpecial();

private:
    static constexpr int kSlots = 5;

    struct Card {
        RefPtr<Node> boughtMark;
        RefPtr<Node> pricePanel;
        std::array<RefPtr<Node>, 3> decorations;
    };

    void bind(LayoutBindings& layout) override;
    void onShowCompleted() override { showSlots(); }  // the open effect ends at full opacity
    void showSlots() override;
    void updateBtn() override;
    void showPrice(int slot) override { m_cards[slot].pricePanel->setVisible(true); }
    void setAvailable(int index, bool available);

    std::array<Card, kSlots> m_cards;
};

}  // namespace Tolvane
