#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

class QVNetResult;

// One page of the thanks-letter book: a cover, or a box that gift cards are exchanged for.
class QVThanksLetterItem : public QVCellBase {
public:
    static constexpr int kBoxCount = 4;

    QVThanksLetterItem() : QVCellBase("thanksLetterItem.ccbi") {}
    void bind(LayoutBindings& layout) override;

    void showTitlePage();
    void showBackPage() { showCover("ThkTrailerPage.png"); }
    void showBox(int index);
    // Of the title page.
    void updateGiftCardCnt();
    // Offers the exchange; nothing on a cover.
    void onCellClick();

private:
    struct Box {
        const char* name;
        int needCnt;
        int decoration;  // the box holds this, or the cash
        int cash;
    };
    static const Box kBoxes[kBoxCount];

    void showCover(const std::string& image);
    void displayerReward(const Box& box);
    static void confirmOk(const Box& box) { doGetGiftAction(box, false); }
    static void okBack(const Box& box);
    static void doGetGiftAction(const Box& box, bool useCash);
    static void cmdCallBack(QVNetResult* result);

    const Box* m_box = nullptr;
    RefPtr<Sprite> m_cover;
    RefPtr<Label> m_cardsLabel;
    RefPtr<Node> m_boxPage;
    RefPtr<Label> m_nameLabel;
    RefPtr<Label> m_priceLabel;
    RefPtr<Label> m_cashLabel;
    RefPtr<Sprite> m_boxPicture;
    RefPtr<Sprite> m_decorationPicture;
};

}  // namespace Tolvane
