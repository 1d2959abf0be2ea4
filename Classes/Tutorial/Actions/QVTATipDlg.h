#pragma once

#include "Controller/QVPopupManager.h"
#include "Core/Parse.h"
#include "Model/QVPlayer.h"
#include "Tutorial/QVTAManager.h"
#include "Tutorial/QVTAction.h"
#include "View/Dlg/Introduce/QVIntroduceLayer.h"

namespace Tolvane {

// A feature guide's "showNpcTip:textKey" opens a speech bubble. "textKey,level" waits for that level, a third piece
// keeps the bubble up until it is tapped, and "close" closes the last one.
class QVTATipDlg : public QVTAction {
public:
    Verdict checkAction(const std::string& argument) override {
        if (argument == "close") {
            if (m_bubble) m_bubble->close();
            return Verdict::Skip;
        }
        const std::vector<std::string> pieces = splitText(argument, ',');
        const bool isTooEarly = pieces.size() == 2 && activePlayer()->level < toInt(pieces[1]);
        return skipIf(isTooEarly || isPopupCurrent() || argument == m_argument);
    }
    void enterAction() override {
        QVTAManager::shared()->removeArrow();
        m_bubble = makeRef<QVIntroduceLayer>();
        m_bubble->setData(piece(0), countPieces(m_argument) == 3);
        QVPopupManager::shared()->showPopup(m_bubble);
    }

private:
    RefPtr<QVIntroduceLayer> m_bubble;
};

}  // namespace Tolvane
