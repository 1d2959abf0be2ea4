#pragma once

#include <array>

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class ActivityPage;

// The window of the activities in which all players take part: four tabs, with one page at a time.
class GlobalActivityLayer : public SharedDialog<GlobalActivityLayer> {
public:
    GlobalActivityLayer() : SharedDialog("globalActivity.ccbi", "GlobalActivityLayer", PopupTag::kGlobalActivity) {}

    // It keeps its tab for the next showing.
    void purgePopup() override {}

private:
    enum Tab { kNewsTab, kPersonalTab, kProgressTab, kResultTab };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override { renderLayer(); }
    void onClose() override { m_page.reset(); }

    void onTabBtn(Node* sender);
    void updateTabBtn();
    const char* titleKey() const;
    void renderLayer();
    ActivityPage* createPage() const;

    Tab m_tab = kPersonalTab;
    RefPtr<ActivityPage> m_page;
    std::array<RefPtr<ControlButton>, 4> m_tabButtons;
    RefPtr<Label> m_titleLabel;
    RefPtr<Node> m_noEventLabel;
    RefPtr<Node> m_pageHolder;
};

}  // namespace Tolvane
