/*
 * Shows a bubble near the top of the screen with two texts, which must be set before the layer
 * opens, as onActive copies them into the labels.
 */
#include "View/Dlg/Notice/QVLevelOpenLayer.h"

#include "Scene/Director.h"
#include "Text/Label.h"

namespace Tolvane {
namespace {

constexpr float kDistanceFromTop = 76;

}  // namespace

QVLevelOpenLayer::QVLevelOpenLayer() : SharedDialog("levelOpenLayer.ccbi", "QVLevelOpenLayer", PopupTag::kLevelOpen) {
    setModal(false);
}

void QVLevelOpenLayer::bind(LayoutBindings& layout) {
    layout.member("m_mainLayer", m_bubble);
    layout.member("m_levelLb", m_levelLabel);
    layout.member("m_levelInfoLb", m_introLabel);
}

void QVLevelOpenLayer::initialize() {
    // Dividing by the node's scale turns the screen height into the node's own units: at height
    // 640 and scale 2, y is 320 - 76 = 244.
    m_bubble->setPositionY(Director::shared()->getWinSize().height / getNode()->getScaleY() - kDistanceFromTop);
}

void QVLevelOpenLayer::onActive() {
    m_levelLabel->setString(m_levelInfo);
    m_introLabel->setString(m_introInfo);
    m_isShown = true;
}

}  // namespace Tolvane
