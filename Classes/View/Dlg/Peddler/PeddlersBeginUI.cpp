#include "View/Dlg/Peddler/PeddlersBeginUI.h"

#include "Controller/QVPeddlersManager.h"
#include "Model/QVGameSession.h"
#include "Util/NotifyUtil.h"
#include "View/Node/QVNpcSpinNode.h"

namespace Tolvane {

void PeddlersBeginUI::bind(LayoutBindings& layout) {
    layout.member("m_npcLayer", m_npcLayer);
    m_countdown.bind(layout, "timeInfoLb");
    layout.button("onOkClick", this, &PeddlersBeginUI::onOkClick);
    layout.button("onPedBtnClick", this, [] { QVPeddlersManager::openIntroPop(); });
}

void PeddlersBeginUI::onActive() {
    showPeddler();
    QVPeddlersManager* manager = QVPeddlersManager::shared();
    if (!manager->getIsActivate()) manager->initData();
    m_countdown.start(*this);
}

void PeddlersBeginUI::showPeddler() {
    QVNpcSpinNode* peddler = QVNpcSpinNode::create();
    peddler->init("Peddler", QVNpcSpinNode::State::Wait, true);
    peddler->setScale(2.5f);
    peddler->setScaleX(-2.2f);
    m_npcLayer->removeAllChildren();
    m_npcLayer->addChild(peddler);
}

void PeddlersBeginUI::onOkClick() {
    tellTheGuide();
    QVPeddlersManager::openChooseItemPopup();
}

// The greeting has no close button, but the back key closes it too: his guide then ends as on OK, instead of waiting
// for a button that is gone. After OK the guide has ended already, and its flag is clear.
void PeddlersBeginUI::onClose() {
    m_countdown.stop();
    tellTheGuide();
}

void PeddlersBeginUI::tellTheGuide() {
    if (gameSession()->peddlerGuide) NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "donkeyUiClosed");
}

}  // namespace Tolvane
