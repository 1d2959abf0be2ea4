#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// A row of the mail box about one free gift, with a button for yes and one for no.
class FreeGiftCell : public QVCellBase {
public:
    FreeGiftCell() : QVCellBase("freegiftcomfirmcell.ccbi") {}

    void bind(LayoutBindings& layout) override;

protected:
    virtual void answer(bool yes) = 0;
    void showGift(int row, const Dictionary& gift, const std::string& detail, std::string_view okKey);

    int m_row = 0;
    RefPtr<ControlButton> m_okButton;
    RefPtr<Label> m_okLabel;

private:
    void onOkClick(ControlButton* sender);
    void onCancelClick(ControlButton* sender);

    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_friendLabel;
    RefPtr<Label> m_detailLabel;
};

// A gift from a friend. Only the first can be accepted.
class QVFreeGiftComfirmCell : public FreeGiftCell {
public:
    void drawCell(int row) override;

private:
    void answer(bool yes) override;
};

// A friend's request for a gift.
class QVFreeGiftAskComfirmCell : public FreeGiftCell {
public:
    void drawCell(int row) override;

private:
    void answer(bool yes) override;
};

}  // namespace Tolvane
