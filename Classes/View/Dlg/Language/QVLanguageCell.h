#pragma once

#include <array>

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// A row of three languages, each a card that is pressed as a whole, flag or name.
class QVLanguageCell : public QVCellBase {
public:
    static constexpr int kColumns = 3;

    QVLanguageCell() : QVCellBase("languagecell.ccbi") {}
    static int rowCount();

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void onLanguageIconClick(ControlButton* sender);

    std::array<RefPtr<ControlButton>, kColumns> m_flags;
    std::array<RefPtr<ControlButton>, kColumns> m_cards;
    std::array<RefPtr<Label>, kColumns> m_names;
    std::array<RefPtr<Node>, kColumns> m_marks;
};

}  // namespace Tolvane
