#pragma once

#include <functional>

#include "View/Dlg/QVCellBase.h"
#include "View/Dlg/TrainScore/RankLine.h"

namespace Tolvane {

// A row of the train ranking. One tap offers to visit that player's farm, and a second one goes there.
class TrainScoreItem : public QVCellBase {
public:
    TrainScoreItem() : QVCellBase("trainScoreItem.ccbi") {}

    void drawCell(int row) override;
    void onCellTouched(int row) override;
    void hideVisitOffer() { m_visitLayer->setVisible(false); }

    TrainRank player;
    std::function<void()> onOffer;  // before this row shows its offer

private:
    void bind(LayoutBindings& layout) override;
    bool isOwnRow() const;

    RankLine m_line;
    RefPtr<Node> m_othersBackground;
    RefPtr<Node> m_visitLayer;
};

}  // namespace Tolvane
