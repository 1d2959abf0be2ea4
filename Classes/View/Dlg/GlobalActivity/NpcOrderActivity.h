#pragma once

#include "View/Dlg/GlobalActivity/ActivityPage.h"

namespace Tolvane {

// Announces one of three activities: doubled truck orders, the super-pig sale, or doubled orders of visitors.
class NpcOrderActivity : public ActivityPage {
public:
    NpcOrderActivity() : ActivityPage("npcOrderActivity.ccbi", "NpcOrderActivity") {}

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onLinkBtnClick();

    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_detailLabel;
    RefPtr<Label> m_timeLabel;
    RefPtr<Node> m_linkButton;
};

}  // namespace Tolvane
