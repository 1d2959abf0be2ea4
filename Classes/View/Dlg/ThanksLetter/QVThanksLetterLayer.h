#pragma once

#include <array>

#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/TurningBook.h"

namespace Tolvane {

class QVThanksLetterItem;
class QVThanksLetterMsgLayer;

// The thanks-letter book. Its first spread has the letters and the front cover, the next two the boxes that gift cards
// buy, and the last the back cover.
class QVThanksLetterLayer : public SharedDialog<QVThanksLetterLayer, TurningBook> {
public:
    QVThanksLetterLayer();
    ~QVThanksLetterLayer() override;

    // Counts the cards on the title page anew.
    void updateGiftCardCnt();

private:
    struct Page {
        RefPtr<Node> holder;
        RefPtr<Label> number;
        RefPtr<QVThanksLetterItem> item;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override;

    int pageCount() const override;
    void drawSide(Side side, Sheet sheet, int page) override;
    void updateMsgLayer();
    Page& pageOf(Side side, Sheet sheet) { return m_pages[2 * static_cast<int>(sheet) + static_cast<int>(side)]; }

    void pressCells(Touch* touch) override;
    void tapCell(Touch* touch) override;
    void releaseCells() override;

    std::array<Page, 4> m_pages;
    RefPtr<Node> m_book;
    RefPtr<Node> m_leftPaper;
    RefPtr<Node> m_rightPaper;
    RefPtr<QVThanksLetterMsgLayer> m_pile;
    Page* m_pressed = nullptr;
};

}  // namespace Tolvane
