/*
 * Draws one ranked player and turns taps into a visit; whether the visit layer is visible is the
 * only record of the first tap.
 */
#include "View/Dlg/TrainScore/TrainScoreItem.h"

#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Model/QVPlayer.h"

namespace Tolvane {

void TrainScoreItem::bind(LayoutBindings& layout) {
    m_line.bind(layout);
    layout.member("m_bg2", m_othersBackground);
    layout.member("m_visitLayer", m_visitLayer);
}

bool TrainScoreItem::isOwnRow() const {
    return player.gameuid == activePlayer()->gameuid;
}

void TrainScoreItem::drawCell(int) {
    hideVisitOffer();
    m_othersBackground->setVisible(!isOwnRow());
    m_line.show(player);
}

void TrainScoreItem::onCellTouched(int) {
    if (m_visitLayer->isVisible()) {
        // Copied first, so that the visit does not depend on this row outliving closePopup().
        const int gameUid = player.gameuid;
        QVPopupManager::shared()->closePopup();
        QVGameController::shared()->visitNeighbor(gameUid, "", false);
    } else if (QVGameController::shared()->canVisit(player.gameuid)) {
        // Hides the offers of the other rows and of this one too, so it has to run before the
        // layer is shown.
        onOffer();
        m_visitLayer->setVisible(true);
    }
}

}  // namespace Tolvane
