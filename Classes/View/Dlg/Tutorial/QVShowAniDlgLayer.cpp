/*
 * Plays the animation named by setData under a localized title. onActive fills the dialog from
 * those two stored strings, and close reports which animation was shown.
 */
#include "View/Dlg/Tutorial/QVShowAniDlgLayer.h"

#include "Text/Label.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"

namespace Tolvane {

void QVShowAniDlgLayer::setData(std::string animation, std::string titleKey) {
    m_animation = std::move(animation);
    m_titleKey = std::move(titleKey);
}

void QVShowAniDlgLayer::bind(LayoutBindings& layout) {
    AnimationDialog::bind(layout);
    layout.member("introTitle", m_title);
}

void QVShowAniDlgLayer::onActive() {
    clearAnimation();
    m_title->setString(localized(m_titleKey));
    Node* animation = showAnimation({370, 0});
    // Other animations keep the scale they came with.
    if (m_animation != kFarmSchematic && m_animation != kMatingSchematic) return;
    animation->setScaleX(1.48f);
    animation->setScaleY(1.58f);
}

void QVShowAniDlgLayer::close() {
    // The message is built before the base closes and posted only after that.
    const std::string message = closedMessage();
    SharedDialog::close();
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, message);
}

}  // namespace Tolvane
