#pragma once

#include "View/Dlg/GlobalActivity/ActivityPage.h"

namespace Tolvane {

class TableViewContainer;

// A page that lists a goal's top contributors, and asks for a new list when its own is old.
class RankingPage : public ActivityPage {
public:
    using ActivityPage::ActivityPage;

protected:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    // The list takes touches only while the page is on screen.
    void onEnter() override;
    void onExit() override;

    virtual const char* activityKey() const = 0;
    // At the showing, and again when a new list has come.
    virtual void loadData() = 0;
    void renderContributorCell(Point position, float width);

private:
    RefPtr<Node> m_listHolder;
    RefPtr<TableViewContainer> m_list;
};

}  // namespace Tolvane
