#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// A row of the mail box with one thanks letter.
class QVNewGiftItem : public QVCellBase {
public:
    QVNewGiftItem() : QVCellBase("NewGiftItem.ccbi") {}

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    RefPtr<Label> m_nameLabel;
    RefPtr<Label> m_textLabel;
    RefPtr<Node> m_card;
};

}  // namespace Tolvane
