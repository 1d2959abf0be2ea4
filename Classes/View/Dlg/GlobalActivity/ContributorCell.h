#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// One of a goal's top contributors, with a button to visit them.
class ContributorCell : public QVCellBase {
public:
    ContributorCell() : QVCellBase("contributorCell.ccbi") {}

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void onGoContributorHomeBtn(ControlButton* sender);

    int m_gameUid = 0;
    RefPtr<Label> m_scoreLabel;
    RefPtr<Label> m_nameLabel;
};

}  // namespace Tolvane
