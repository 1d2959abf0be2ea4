#pragma once

#include "View/Dlg/GlobalActivity/RankingPage.h"

namespace Tolvane {

// The result of a goal that was reached: everybody's reward, and the top contributors.
class LastGlobalActivityLayer : public RankingPage {
public:
    LastGlobalActivityLayer() : RankingPage("lastGlobalActivity.ccbi", "LastGlobalActivityLayer") {}

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    const char* activityKey() const override { return QVGlobalActivityController::kTrainOrderKey; }  // for either goal
    void loadData() override { renderContributorCell({10, -25}, 690); }

    RefPtr<Label> m_rewardLabel;
};

}  // namespace Tolvane
