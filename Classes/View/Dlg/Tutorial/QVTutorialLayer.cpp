/*
 * Fills a dialog with an optional text and an animation, both handed over by setData before the
 * show. onActive empties the layer, sets the text, adds captions for the farm schematic and then
 * starts the animation.
 */
#include "View/Dlg/Tutorial/QVTutorialLayer.h"

#include "Text/Label.h"
#include "Tutorial/TutorialStyle.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"

namespace Tolvane {
namespace {

// `top` is the middle of the box's upper edge, since addCaptions anchors the label there.
struct Caption {
    const char* key;
    Size box;
    Point top;
};

constexpr Caption kFarmCaptions[] = {{"tutorial_displayTip1", {200, 160}, {60, 300}},
                                     {"tutorial_displayTip2", {200, 160}, {290, 400}},
                                     {"tutorial_displayTip3", {160, 160}, {450, 320}}};

}  // namespace

void QVTutorialLayer::setData(std::string textKey, std::string animation, Point position) {
    m_textKey = std::move(textKey);
    m_animation = std::move(animation);
    m_animationPosition = position;
}

void QVTutorialLayer::bind(LayoutBindings& layout) {
    AnimationDialog::bind(layout);
    layout.member("introduceTF", m_label);
}

QVTutorialLayer::QVTutorialLayer() : SharedDialog("newTutorialDlg_old.ccbi") {
    // With this off, neither clearAnimation nor the animation's callback touches the back key.
    m_holdsBackUntilPlayed = false;
}

// The captions go in first, so that the animation is drawn over them.
void QVTutorialLayer::onActive() {
    clearAnimation();
    m_label->setVisible(!m_textKey.empty());
    if (!m_textKey.empty()) {
        m_label->setDimensions({kTextWidth, 0});
        m_label->setString(TutorialStyle::kIndent + QVLocalization::shared()->getRawText(m_textKey));
    }
    if (m_animation == kFarmSchematic) addCaptions();
    Node* animation = showAnimation(m_animationPosition);
    if (m_animation == kMatingSchematic) animation->setScale(0.8f);
}

// Has to run after clearAnimation, which would remove the captions along with the layer's other
// children.
void QVTutorialLayer::addCaptions() {
    for (const Caption& caption : kFarmCaptions) {
        Label* label = Label::create("", TutorialStyle::kFont, 22, caption.box);
        label->setColor(TutorialStyle::kInk);
        label->setAnchorPoint({0.5f, 1});
        label->setPosition(caption.top);
        UIUtil::fitlabelForHeight(label, localized(caption.key));
        m_animationLayer->addChild(label);
    }
}

// The message goes out before the base close runs, the reverse of the order in QVShowAniDlgLayer.
void QVTutorialLayer::close() {
    NotifyUtil::shared()->postText(Notification::kFeatureGuide, closedMessage());
    SharedDialog::close();
}

}  // namespace Tolvane
