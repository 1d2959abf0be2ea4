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
    if (gameSession()->peddlerGuide) NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "donkeyUiClosed");
    QVPeddlersManager::openChooseItemPopup();
}

}  // namespace Tolvane
