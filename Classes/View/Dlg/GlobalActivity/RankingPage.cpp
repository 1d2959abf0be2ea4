/*
 * Keeps a sideways list of contributors in step with the shared rankList. On showing, it draws the
 * list at hand without waiting, and a new one arrives later through loadData().
 */
#include "View/Dlg/GlobalActivity/RankingPage.h"

#include "Ext/SafeNotificationCenter.h"
#include "View/Dlg/GlobalActivity/ContributorCell.h"
#include "View/Dlg/QVTableViewExt.h"

namespace Tolvane {

void RankingPage::bind(LayoutBindings& layout) {
    layout.member("m_contributorLayer", m_listHolder);
}

void RankingPage::onEnter() {
    ActivityPage::onEnter();
    // The list is null until renderContributorCell() has run once, which may be after the page
    // enters.
    if (m_list && m_list->getTableView()) m_list->getTableView()->setTouchEnabled(true);
}

void RankingPage::onExit() {
    ActivityPage::onExit();
    if (m_list && m_list->getTableView()) m_list->getTableView()->setTouchEnabled(false);
}

void RankingPage::onActive() {
    if (activity().isRankListStale()) {
        activity().getTrainOrderRankList(activityKey());
        SafeNotificationCenter::shared()->addObserver(this, &RankingPage::loadData,
                                                      Notification::kGlobalRankListSuccess);
    }
    loadData();
}

void RankingPage::renderContributorCell(Point position, float width) {
    // Made once and used again when new data comes; only its count and sizes are set anew.
    if (!m_list) m_list = QVTableViewExt<ContributorCell>::create(m_listHolder, position);
    m_list->setProperty(static_cast<int>(activity().rankList.size()), ScrollDirection::Horizontal, {width, 190},
                        {140, 150});
}

}  // namespace Tolvane
