/*
 * Fills one cell from the shared rankList, and lets a press on it visit that player.
 */
#include "View/Dlg/GlobalActivity/ContributorCell.h"

#include "Controller/QVGameController.h"
#include "Controller/QVGlobalActivityController.h"
#include "Model/QVPlayer.h"
#include "Text/Label.h"
#include "Util/UIUtil.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

void ContributorCell::bind(LayoutBindings& layout) {
    layout.member("m_contributeNum", m_scoreLabel);
    layout.member("m_contributorName", m_nameLabel);
    layout.button("onGoContributorHomeBtn", this, &ContributorCell::onGoContributorHomeBtn);
}

void ContributorCell::drawCell(int row) {
    const auto& ranking = QVGlobalActivityController::shared()->rankList;
    // A row past the end of the list leaves the cell as it was.
    if (row >= std::ssize(ranking)) return;
    const Dictionary& entry = *ranking[row];
    m_gameUid = entry.intValue("gameuid");
    UIUtil::fitLabelText(m_scoreLabel, entry.text("score"), true);
    // An entry without a nickname shows its gameuid instead.
    UIUtil::fitLabelText(m_nameLabel, entry.text(entry.text("nickName").empty() ? "gameuid" : "nickName"), true);
}

void ContributorCell::onGoContributorHomeBtn(ControlButton* sender) {
    // The list scrolls sideways, so a press that moved sideways counts as a scroll and not as a
    // visit.
    if (sender->hasMovedHorizontally() || !QVGameController::shared()->canVisit(m_gameUid)) return;
    QVGameController::shared()->visitNeighbor(m_gameUid, "", false);
}

}  // namespace Tolvane
