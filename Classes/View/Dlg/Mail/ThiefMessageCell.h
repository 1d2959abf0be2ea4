#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// A row of the mail box about a visitor who stole, found a chest or bred an animal, with a button to visit them.
class ThiefMessageCell : public QVCellBase {
public:
    ThiefMessageCell() : QVCellBase("thiefmessagecell.ccbi") {}

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void showBreeding(const Dictionary& message, const std::string& visitor);
    void showStolenGoods(const std::string& items);
    void onFbBtn(ControlButton* sender);

    int m_visitorUid = 0;
    RefPtr<Label> m_titleLabel;
    RefPtr<Label> m_timeLabel;
    RefPtr<Label> m_storyLabel;
    RefPtr<Node> m_goodsHolder;
};

}  // namespace Tolvane
