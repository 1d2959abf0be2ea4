#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoPlayerNpc;
class QVUserOrder;

// A visitor's wish for one item. The player gives all, some or none of it, or lets her wait; her map view does the
// rest.
class QVNpcOrderLayer : public SharedDialog<QVNpcOrderLayer> {
public:
    QVNpcOrderLayer();

    void show(QVIsoPlayerNpc* npc);
    // Whether the player has more than one of the item, but not enough.
    bool hasSomeItems() const;

    void onYesClick() { giveAll("npcok"); }
    void onYesClick2() { giveAll("npcok2"); }
    void onNoClick();
    void onWaitClick() { close(); }

    static const std::vector<RefPtr<QVUserOrder>>& getNpcOrderList();

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override { loading(); }
    void onClose() override;
    void loading();

    QVUserOrder* order() const;
    void giveAll(const char* analyticsLabel);
    void buySuccessAction();

    RefPtr<ControlButton> m_noButton;
    RefPtr<Label> m_wantedLabel;
    RefPtr<Label> m_heldLabel;
    RefPtr<Label> m_coinLabel;
    RefPtr<Sprite> m_wantedIcon;
    RefPtr<Sprite> m_heldIcon;
    RefPtr<Sprite> m_portrait;

    WeakPtr<QVIsoPlayerNpc> m_npc;
    int m_orderIndex = 0;
};

}  // namespace Tolvane
