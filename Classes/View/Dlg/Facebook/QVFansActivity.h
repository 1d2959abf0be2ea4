#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Leads to the game's fan page. It pays the cash that the server has granted a fan, or else lets the player publish
// a story about the game, once.
class QVFansActivity : public SharedDialog<QVFansActivity> {
public:
    QVFansActivity();
    ~QVFansActivity() override;

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;

    void updateButton();
    void takeReward();
    void publishStory();
    void onGotoFBBtn();

    RefPtr<ControlButton> m_rewardOrShareButton;
    std::string m_fanPageUrl;
    int m_reward = 0;  // cash
};

}  // namespace Tolvane
