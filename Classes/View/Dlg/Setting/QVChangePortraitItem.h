#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// A row of four portraits. Portrait 0 is the player's Facebook picture.
class QVChangePortraitItem : public QVCellBase {
public:
    QVChangePortraitItem();
    ~QVChangePortraitItem() override;

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    static constexpr int kPerRow = 4;

    void onChooseBtn(Node* sender);

    std::array<RefPtr<Sprite>, kPerRow> m_pictures;
    std::array<RefPtr<Sprite>, kPerRow> m_marks;
    std::array<RefPtr<ControlButton>, kPerRow> m_buttons;
    RefPtr<Node> m_facebookCover;
};

}  // namespace Tolvane
