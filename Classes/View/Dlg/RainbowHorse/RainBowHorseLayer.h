#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVRainBowHorseNode;

// The event in which three helpers win the player the rainbow horse. For cash, the built-in neighbour stands in for
// one. The dialog reads the session's event data and changes it in place.
class RainBowHorseLayer : public SharedDialog<RainBowHorseLayer> {
public:
    RainBowHorseLayer();
    ~RainBowHorseLayer() override;

    // The number of helpers.
    static int getRainbowHorseState();
    static bool canGetHorse() { return getRainbowHorseState() == kSlots; }
    // Gives the session a sample event, without helpers.
    static void test();

private:
    static constexpr int kSlots = 3;

    struct Slot {
        RefPtr<ControlButton> portrait;
        RefPtr<Label> name;
        RefPtr<Node> offer;
        RefPtr<Label> price;
    };

    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override;
    void onClose() override;

    void showProgress();
    static void showSlot(const Slot& slot, const Dictionary* helper);
    void onBuyFriendClick(Node* sender);
    void onAskBtn();
    void takeHorse();

    std::array<Slot, kSlots> m_slots;
    RefPtr<Label> m_timeLeft;
    RefPtr<Label> m_hint;
    RefPtr<Label> m_askText;
    RefPtr<Node> m_horseHolder;
    RefPtr<QVRainBowHorseNode> m_horse;
};

}  // namespace Tolvane
