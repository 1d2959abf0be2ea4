#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// A candidate in the friend selector, with the button that chooses them.
class FriendSelectItem : public QVCellBase {
public:
    FriendSelectItem() : QVCellBase("friendSelectItem.ccbi") {}
    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void onSelectBtn(ControlButton* sender);

    RefPtr<Label> m_nameLabel;
};

// A chosen friend, with the button that gives them back.
class FriendSelectedItem : public QVCellBase {
public:
    FriendSelectedItem() : QVCellBase("friendSelectedItem.ccbi") {}
    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void onDeleteBtn(ControlButton* sender);

    RefPtr<Label> m_nameLabel;
};

}  // namespace Tolvane
