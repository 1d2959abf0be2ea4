#include "View/Dlg/Tutorial/AnimationDialog.h"

#include "Action/Actions.h"
#include "View/Node/QVTutorialNode.h"

namespace Tolvane {

void AnimationDialog::bind(LayoutBindings& layout) {
    layout.member("closeBtn", m_closeButton);
    layout.member("animationLayer", m_animationLayer);
    layout.button("onCloseBtnClick", this, &AnimationDialog::onCloseAnimation);
}

void AnimationDialog::clearAnimation() {
    // Back is a way to close it, and a lesson may not be closed before it has been played once.
    if (m_holdsBackUntilPlayed) setCloseOnKeyBackPressed(false);
    m_closeButton->setVisible(false);
    m_animationLayer->setVisible(false);
    m_animationLayer->removeAllChildren();
}

Node* AnimationDialog::showAnimation(Point position) {
    QVTutorialNode* node = QVTutorialNode::create();
    const bool plays = node->setState_Tutorial(m_animation, Callback::create(this, &AnimationDialog::spineCallBack));
    node->setPosition(position);
    m_animationLayer->addChild(node);
    m_animationLayer->setVisible(true);
    if (!plays) spineCallBack();  // without its skeleton nothing calls back, and the dialog could not be closed
    return node;
}

// A schematic calls back twice, after half a second and at the end of its first loop, and the button pops each time.
void AnimationDialog::spineCallBack() {
    constexpr std::pair<float, float> kBounce[] = {{0.15f, 0.9f},  {0.1f, 0.7f},   {0.08f, 0.85f}, {0.08f, 0.75f},
                                                   {0.05f, 0.82f}, {0.05f, 0.78f}, {0.05f, 0.8f}};
    std::vector<Action*> steps;
    for (const auto& [seconds, scale] : kBounce) steps.push_back(act::scaleTo(seconds, scale));
    if (m_holdsBackUntilPlayed) setCloseOnKeyBackPressed(true);
    m_closeButton->stopAllActions();
    m_closeButton->setVisible(true);
    m_closeButton->setScale(0);
    m_closeButton->runAction(act::sequence(steps));
}

void AnimationDialog::onCloseAnimation() {
    m_animationLayer->removeAllChildren();
    onCloseButtonClick();
}

}  // namespace Tolvane
