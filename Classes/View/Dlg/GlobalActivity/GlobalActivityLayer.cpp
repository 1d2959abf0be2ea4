/*
 * Decides which tabs can be opened and builds the page for the chosen one. Times and points in the
 * shared activity controller settle this: initialize() sets the first tab and enables the last
 * two, while title and page are worked out again at each change of tab. m_tab has to be set before
 * anything is drawn, since pictures, title and page all follow from it. A page is made anew each
 * time and not kept for a return to its tab.
 */
#include "View/Dlg/GlobalActivity/GlobalActivityLayer.h"

#include "Controller/QVTextureController.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/GlobalActivity/FBInviteActivityLayer.h"
#include "View/Dlg/GlobalActivity/LastGlobalActivityLayer.h"
#include "View/Dlg/GlobalActivity/NpcOrderActivity.h"
#include "View/Dlg/GlobalActivity/TrainOrderActivityLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

struct TabPictures {
    const char* unselected;
    const char* selected;
};
// Indexed by Tab, so the order has to match that enum: the first pair belongs to kNewsTab,
// whatever the file names say.
constexpr TabPictures kTabPictures[] = {
    {"gePersonalTabUnselect.png", "gePersonalTabSelect.png"},
    {"geInviteTabUnselect.png", "geInviteTabSelect.png"},
    {"geGlobalTabUnselect.png", "geGlobalTabSelect.png"},
    {"geGlobalPreviousTabUnselect.png", "geGlobalPreviousTabSelect.png"},
};

const QVGlobalActivityController& activity() {
    return *QVGlobalActivityController::shared();
}

// This ends at endTime, while rewards can be claimed until awardEndTime.
bool isGoalRunning() {
    return activity().hasGoal() && CommUtil::getCurrentTime() < activity().endTime;
}

}  // namespace

void GlobalActivityLayer::bind(LayoutBindings& layout) {
    layout.members("m_tabBtn", m_tabButtons);
    layout.member("m_titleTF", m_titleLabel);
    layout.member("m_noEvent", m_noEventLabel);
    layout.member("m_detailLayer", m_pageHolder);
    layout.button("onCloseBtn", this, &GlobalActivityLayer::onCloseButtonClick);
    layout.button("onTabBtn", this, &GlobalActivityLayer::onTabBtn);
}

// With endTime 100 and awardEndTime 200, at 150 the progress tab is enabled but the personal tab
// has no page. At 250 the progress tab is disabled, the news tab comes first, and the result tab
// opens if the goal was reached. With no goal, both of the last tabs are disabled.
void GlobalActivityLayer::initialize() {
    const bool mayClaim = CommUtil::getCurrentTime() < activity().awardEndTime;
    const bool isOver = activity().hasGoal() && !mayClaim;
    m_tabButtons[kProgressTab]->setEnabled(activity().hasGoal() && mayClaim);
    m_tabButtons[kResultTab]->setEnabled(isOver && activity().totalPoints >= activity().awardAllLimit);
    m_tab = isOver ? kNewsTab : kPersonalTab;
    updateTabBtn();
}

void GlobalActivityLayer::onTabBtn(Node* sender) {
    // The place of the button in m_tabButtons is its tab, so that array has to keep the order of
    // Tab.
    const auto tab =
        static_cast<Tab>(std::find(m_tabButtons.begin(), m_tabButtons.end(), sender) - m_tabButtons.begin());
    // A press on the tab already shown does not rebuild its page.
    if (std::exchange(m_tab, tab) == tab) return;
    updateTabBtn();
    renderLayer();
}

void GlobalActivityLayer::updateTabBtn() {
    for (int tab = kNewsTab; tab <= kResultTab; ++tab) {
        const char* image = tab == m_tab ? kTabPictures[tab].selected : kTabPictures[tab].unselected;
        m_tabButtons[tab]->setBackgroundSpriteFrame(
            QVTextureController::shared()->createSpriteFrameTryFromSheet(image));
    }
    m_titleLabel->setString(localized(titleKey()));
}

const char* GlobalActivityLayer::titleKey() const {
    if (m_tab == kProgressTab) return "G_Title";
    if (m_tab == kResultTab) return "EventOver_Title";
    if (m_tab == kNewsTab && activity().getcanShowFirstTab()) return "Event_Title";
    return m_tab == kPersonalTab && isGoalRunning() ? "EventGlobal_Title" : "EventNo_Title";
}

void GlobalActivityLayer::renderLayer() {
    m_pageHolder->removeAllChildren();
    m_page = createPage();
    m_noEventLabel->setVisible(!m_page);
    if (m_page) m_page->showIn(m_pageHolder);
}

// None when the tab has nothing to show.
ActivityPage* GlobalActivityLayer::createPage() const {
    using Mode = FBInviteActivityLayer::Mode;
    if (m_tab == kProgressTab) return make<TrainOrderActivityLayer>();
    if (m_tab == kResultTab) return make<LastGlobalActivityLayer>();
    if (m_tab == kNewsTab) return activity().getcanShowFirstTab() ? make<NpcOrderActivity>() : nullptr;
    if (isGoalRunning()) {
        const bool trains = activity().activityName == QVGlobalActivityController::kTrainOrder;
        return make<FBInviteActivityLayer>(trains ? Mode::TrainOrder : Mode::Contribute);
    }
    // Invitations appear only when there is no goal at all. A goal that has ended but is still
    // known leaves this tab empty.
    return !activity().hasGoal() && activity().hasFbInviteActivity() ? make<FBInviteActivityLayer>(Mode::Invite)
                                                                     : nullptr;
}

}  // namespace Tolvane
