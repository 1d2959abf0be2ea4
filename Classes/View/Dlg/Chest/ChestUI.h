#pragma once

#include "Model/ItemAmount.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoChest;

// Shows what was in a treasure chest. When it closes, the prize flies to the HUD and the chest leaves the map.
class ChestUI : public SharedDialog<ChestUI> {
public:
    ChestUI();
    ~ChestUI() override;

    // Before open(). The callback is QVIsoChest::chestNodeManage().
    void show(QVIsoChest* chest, ItemAmount prize, Callback* tellChest);

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override;
    bool hasPrize() const { return m_chest && m_prize.id != 0 && m_prize.count >= 1; }
    void flyPrize();

    RefPtr<QVIsoChest> m_chest;
    RefPtr<Callback> m_tellChest;
    ItemAmount m_prize;

    RefPtr<ControlButton> m_clickBtn;
    RefPtr<Node> m_rainbow;
    float m_rainbowScale = 1;
};

}  // namespace Tolvane
