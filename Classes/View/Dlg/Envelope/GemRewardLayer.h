#pragma once

#include "View/Dlg/Newspaper/DailyDeal.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Offers the newspaper's daily deal to a player who has just been given cash.
class GemRewardLayer : public SharedDialog<GemRewardLayer> {
public:
    GemRewardLayer() : SharedDialog("gemRewardPop.ccbi", "GemRewardLayer") {}

    int cashAmount = 0;  // what the player was given

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onBuyBtn();

    DailyDeal m_deal;
    RefPtr<Label> m_detailLabel;
    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_countLabel;
    RefPtr<Label> m_oldPriceLabel;
    RefPtr<Label> m_priceLabel;
    RefPtr<Label> m_timeLabel;
};

}  // namespace Tolvane
