#pragma once

#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/TradePopup/AdOption.h"
#include "View/Dlg/TradePopup/GoodsPicker.h"

namespace Tolvane {

// Fills a free stall: the player picks goods from storage, and sets their count and price on two sliders.
class TradeSelectPopup : public SharedDialog<TradeSelectPopup, GoodsPicker> {
public:
    TradeSelectPopup() : SharedDialog("tradeSelectUI.ccbi", "TradeSelectPopup", PopupTag::kTradeSelect) {}

    // The stall to fill.
    TradeSelectPopup* setDataId(int cellIndex) {
        m_cellIndex = cellIndex;
        return this;
    }
    void updateRightLayer(ItemAmount stock) override;

private:
    // A knob on a bar. A share runs from 0 at the bar's left end to 1 at its right.
    struct Slider {
        bool isHitBy(const Touch& touch) const;
        float shareAt(const Touch& touch) const;
        float getShare() const;
        // Answers false, and leaves the knob, for a share that is not on the bar.
        bool setShare(float share);

        RefPtr<Node> bar;
        RefPtr<Node> knob;
    };

    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override { m_adOption.refreshNews(); }
    void onClose() override { AdOption::onClose(); }
    Array* updateItemList(Tab tab) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    // Takes the two within their bounds.
    void updateRightTopBtn(int count, int price);
    void updateRightTopTTF();
    void clearOffer();

    void onAddBtn();
    void publishStory() const;
    void onCloseBtn();

    RefPtr<Label> m_titleInfo;
    RefPtr<Node> m_maskLayer;
    RefPtr<Sprite> m_sellItemSp;
    RefPtr<Sprite> m_discountTipSp;
    RefPtr<Label> m_numTxT;
    RefPtr<Label> m_priceTxT;
    RefPtr<ControlButton> m_addBtn;
    Slider m_countSlider;
    Slider m_priceSlider;
    Slider* m_dragged = nullptr;
    AdOption m_adOption{*this};

    int m_cellIndex = 0;
    int m_itemId = 0;
    int m_count = 0;
    int m_price = 0;  // of them all
    int m_maxCount = 0;
    int m_maxUnitPrice = 0;
};

}  // namespace Tolvane
