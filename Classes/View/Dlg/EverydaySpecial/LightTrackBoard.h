#pragma once

#include "View/Dlg/EverydaySpecial/SpecialBoard.h"

namespace Tolvane {

// Everyday specials as a track of lights, lit for each day bought. One panel shows today's offer, or once that is
// bought tomorrow's with a countdown.
class LightTrackBoard : public SpecialBoard {
protected:
    explicit LightTrackBoard(const Kind& kind);

    void bind(LayoutBindings& layout) override;

private:
    struct Stop {
        RefPtr<Node> panel;
        RefPtr<Node> buyMarker;
        RefPtr<Sprite> light;
    };

    void onActive() override;
    void onGameTick() override;
    void onClose() override;
    void showSlots() override;
    void updateBtn() override;
    void showPrice(int slot) override { m_stops[slot].buyMarker->setVisible(true); }

    std::vector<Stop> m_stops;
    RefPtr<Node> m_awardMarker;
    RefPtr<Label> m_countdown;
};

}  // namespace Tolvane
