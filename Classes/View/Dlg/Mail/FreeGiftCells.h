#pragma once

#include "View/Dlg/Mail/QVNewMailLayer.h"
#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// A row of the mail box about one free gift, with a button for yes and one for no.
class FreeGiftCell : public QVCellBase {
public:
    using Kind = QVNewMailLayer::GiftKind;

    explicit FreeGiftCell(Kind kind) : QVCellBase("freegiftcomfirmcell.ccbi"), m_kind(kind) {}

    void bind(LayoutBindings& layout) override;

protected:
    void showGift(int row, const Dictionary& gift, const std::string& detail, std::string_view okKey);

    RefPtr<ControlButton> m_okButton;
    RefPtr<Label> m_okLabel;

private:
    void onOkClick(ControlButton* sender);
    void onCancelClick(ControlButton* sender);

    const Kind m_kind;
    int m_row = 0;
    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_friendLabel;
    RefPtr<Label> m_detailLabel;
};

// A gift from a friend. Only the first can be accepted.
class QVFreeGiftComfirmCell : public FreeGiftCell {
public:
    QVFreeGiftComfirmCell() : FreeGiftCell(Kind::Received) {}

    void drawCell(int row) override;
    void setEnabled(bool enabled);
};

// A friend's request for a gift.
class QVFreeGiftAskComfirmCell : public FreeGiftCell {
public:
    QVFreeGiftAskComfirmCell() : FreeGiftCell(Kind::Request) {}

    void drawCell(int row) override;
};

}  // namespace Tolvane
