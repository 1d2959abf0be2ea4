/*
 * The neighbour's view: it picks the skeleton's animation by name and state, and a tap removes the
 * arrow before it posts "BushIsClicked".
 */
#include "Tutorial/QVBushNpc.h"

#include "Tutorial/QVTANewManager.h"
#include "Util/NotifyUtil.h"

namespace Tolvane {

QVBushNpc::QVBushNpc() {
    m_gridColor = {100, 0, 255, 0};
    m_gridLineWidth = 3;
}

void QVBushNpc::initSkin() {
    m_figure = QVBushNode::create();
    m_figure->setState(getNpcName(), QVBushNode::State::Walk);
    setFigure(m_figure);
    GuideView::initSkin();
}

void QVBushNpc::onClick() {
    QVTANewManager::shared()->removeArrow();
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "BushIsClicked");
}

void QVBushNpc::setNPCState(const std::string& name, QVBushNode::State state) {
    setNpcName(name);
    m_isWalking = state == QVBushNode::State::Walk;
    // Mirrors the figure inside the view, on top of the view's own scale. Waiting leaves it as the
    // walk set it.
    if (m_isWalking) m_figure->setScaleX(-1);
    m_figure->setState(name, state);
}

}  // namespace Tolvane
