#pragma once

#include <array>

#include "Model/ItemAmount.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The ten-day discount: one pair of items a day at a lower price, and a box of cash after the third and the tenth
// purchase. It keeps the activity manager's data current as the player acts.
class QVDiscountLayer : public SharedDialog<QVDiscountLayer> {
public:
    QVDiscountLayer();

private:
    struct Offer {
        std::array<ItemAmount, 2> items;
        int price = 0;
        int oldPrice = 0;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override { waitTime(); }

    int daysBought() const { return m_data->intValue("buyday"); }
    bool hasBoughtToday() const { return m_data->intValue("isbuy") != 0; }
    bool isBoxDay() const;
    bool isBoxWaiting() const;

    void itemDateSvae();
    void updateDatebase();
    void onloadLightSp();
    void showBox();
    void showOffer();
    void onloadAttendNum();

    void onBuyClick();
    void onReceiveClick();
    void onReceiveBtnUp();
    void runActionScaleBox();
    void runActionBox();
    // Pays out the open box, if there is one.
    void waitTime();

    std::array<RefPtr<Sprite>, 2> m_pictures;
    std::array<RefPtr<Label>, 2> m_counts;
    RefPtr<Label> m_intro;
    RefPtr<Label> m_oldPrice;
    RefPtr<Label> m_newPrice;
    RefPtr<ControlButton> m_buyButton;
    RefPtr<ControlButton> m_closeButton;
    RefPtr<Node> m_odometer;
    RefPtr<Node> m_firstLights;
    RefPtr<Node> m_laterLights;
    RefPtr<ControlButton> m_box;
    RefPtr<Node> m_boxTip;
    RefPtr<Label> m_boxTipText;
    RefPtr<Node> m_openBoxView;
    RefPtr<Sprite> m_rays;
    RefPtr<Label> m_boxCashLabel;

    RefPtr<Dictionary> m_data;
    std::vector<Offer> m_offers;
    int m_boxCash = 0;  // 0 unless the box is open
};

}  // namespace Tolvane
