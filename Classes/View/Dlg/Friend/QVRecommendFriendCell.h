#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// A column of the add-friend dialog: one or two recommended players, each with a button to add them.
class QVRecommendFriendCell : public QVCellBase {
public:
    QVRecommendFriendCell();
    ~QVRecommendFriendCell() override;

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;
    // Applies to the player in slot 1 or 2.
    void addRecommendFriend(int slot);

private:
    struct Slot {
        RefPtr<Node> card;
        RefPtr<Sprite> portrait;
        RefPtr<Label> name;
        RefPtr<Label> level;
        RefPtr<ControlButton> addButton;
    };

    Dictionary* playerIn(int slot) const;

    std::array<Slot, 2> m_slots;
    int m_cellIndex = -1;
};

}  // namespace Tolvane
