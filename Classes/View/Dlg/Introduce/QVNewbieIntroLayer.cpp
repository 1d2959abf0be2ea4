/*
 * Shows one text of the newbie tutorial, spoken by a figure that is built anew for each show. The
 * caller hands over the text and the speaker with setData() before opening; onActive() turns them
 * into the label and the figure. Taps count only after half a second, when the scheduled
 * incCounter() has run, and close() reports the key to the tutorial.
 */
#include "View/Dlg/Introduce/QVNewbieIntroLayer.h"

#include "Text/Label.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "View/Node/QVBushNode.h"
#include "View/Node/QVIntroGirlNode.h"

namespace Tolvane {

void QVNewbieIntroLayer::setData(std::string textKey, std::string speaker) {
    m_textKey = std::move(textKey);
    m_speaker = std::move(speaker);
}

void QVNewbieIntroLayer::bind(LayoutBindings& layout) {
    layout.member("npcLayer", m_speakerHolder);
    layout.member("introduceTF", m_label);
}

void QVNewbieIntroLayer::onActive() {
    m_takesTaps = false;
    // The dialog is shared between shows, so the flag an earlier show left true is reset first,
    // and the half second runs afresh.
    Scheduler::shared()->scheduleOnce(this, &QVNewbieIntroLayer::incCounter, 0.5f);
    m_label->setString(localized(m_textKey));
    Node* speaker = createSpeaker();
    speaker->setScaleX(-1);
    // The speaker of the last show still hangs here when the dialog opens again.
    m_speakerHolder->removeAllChildren();
    m_speakerHolder->addChild(speaker);
}

Node* QVNewbieIntroLayer::createSpeaker() const {
    if (m_speaker == "Bush") {
        QVBushNode* bush = QVBushNode::create();
        bush->setState("Man_UI", QVBushNode::State::Idle);
        bush->setPosition(140, 20);
        return bush;
    }
    QVIntroGirlNode* girl = QVIntroGirlNode::create();
    girl->setState(QVIntroGirlNode::State::Idle);
    girl->setPosition(143, 20);
    return girl;
}

// The touch is claimed even while it is too early to close.
bool QVNewbieIntroLayer::onTouchBegan(Touch*) {
    if (m_takesTaps) close();
    return true;
}

void QVNewbieIntroLayer::close() {
    // If something else closes the dialog within the half second, the timer must not live on, or
    // it would let taps through too early in the next show.
    Scheduler::shared()->unschedule(this, &QVNewbieIntroLayer::incCounter);
    const std::string message = "closeIntroTip:" + m_textKey;
    SharedDialog::close();
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, message);
}

}  // namespace Tolvane
