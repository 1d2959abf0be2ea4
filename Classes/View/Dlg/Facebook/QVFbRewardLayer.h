#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Asks the player to log in to Facebook on the way to the market, which opens when this is closed.
class QVFbRewardLayer : public SharedDialog<QVFbRewardLayer> {
public:
    // The user setting that is 1 while the player wants to go straight to the market.
    static constexpr char kForbiddenKey[] = "canOpenMarketFbShow";

    QVFbRewardLayer();
    ~QVFbRewardLayer() override;

private:
    void bind(LayoutBindings& layout) override;
    void onforbidClick();

    RefPtr<Sprite> m_forbidTick;
};

}  // namespace Tolvane
