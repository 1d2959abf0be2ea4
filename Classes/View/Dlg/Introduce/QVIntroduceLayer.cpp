/*
 * Shows a speech bubble beside the tutorial's girl and tells the tutorial script when it may go
 * on. setData() supplies the text and the kind of bubble; the bubble is placed while still
 * invisible and fades in after a short delay. A passing bubble then closes itself and reports at
 * that moment, whereas a kept one reports as soon as it appears and stays until closed. Closing
 * also brings up a level-up dialog that was held back.
 */
#include "View/Dlg/Introduce/QVIntroduceLayer.h"

#include <algorithm>
#include <cmath>

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Controller/QVNpcManager.h"
#include "Ext/QVViewport.h"
#include "Map/QVMap.h"
#include "Model/QVPlayer.h"
#include "Scene/Director.h"
#include "Text/Label.h"
#include "Tutorial/QVTAManager.h"
#include "Tutorial/TutorialStyle.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

constexpr float kDelaySeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kStaySeconds = 3;
constexpr Point kOffsetFromGirl{-400, 40};

// The flag is cleared before the announcement, so the dialog comes once. At level 1 the flag is
// left standing for a later close.
void showPendingLevelUp() {
    QVTAManager* guides = QVTAManager::shared();
    if (!guides->getneedShowLevelUp() || activePlayer()->level <= 1) return;
    guides->setneedShowLevelUp(false);
    QVLevelUpLayer1::announce(activePlayer()->level);
}

}  // namespace

QVIntroduceLayer::QVIntroduceLayer() : GameUIFactory("newIntroducedlg_old.ccbi", "QVIntroduceLayer") {
    setOpenEffect(false);  // it would show and move the bubble
}

bool QVIntroduceLayer::init() {
    Scheduler::shared()->scheduleOnce(this, &QVIntroduceLayer::incCounter, kDelaySeconds);
    return GameUIFactory::init();
}

// Must be called before initialize(), which reads the key.
void QVIntroduceLayer::setData(std::string textKey, bool keep) {
    m_textKey = std::move(textKey);
    m_keeps = keep;
}

void QVIntroduceLayer::bind(LayoutBindings& layout) {
    layout.member("introduceTF", m_label);
    layout.member("dialogBg", m_bubble);
}

void QVIntroduceLayer::initialize() {
    UIUtil::fitlabelForHeight(m_label, TutorialStyle::kIndent + localized(m_textKey));
    m_label->setOpacity(0);
    m_bubble->setOpacity(0);
}

// Without the girl the bubble stays where the layout put it.
void QVIntroduceLayer::onActive() {
    const QVIsoEntity* girl = QVNpcManager::shared()->getTnpc();
    if (!girl) return;
    // The offset follows the node's scale and is cut to whole units: at 0.5 it is (-200, 20).
    const Point offset = kOffsetFromGirl * getNode()->getScale();
    updatePos(QVMap::openGlToGrid(girl->getPosition()), {std::trunc(offset.x), std::trunc(offset.y)});
}

Rect QVIntroduceLayer::getNodeRect() const {
    return m_bubble ? m_bubble->worldBoundingBox() : Rect();
}

// Converts the cell from the map through the window into the parent's space, then adds the offset
// there.
void QVIntroduceLayer::updatePos(GridPoint cell, Point offset) {
    const QVGameIsoStageLayer& stage = *QVGameController::shared()->getIsoStage();
    Node& root = *getNode();
    const Point inWindow = stage.convertToWorldSpace(QVMap::gridToOpengl(cell));
    root.setPosition(root.getParent()->convertToNodeSpace(inWindow) + offset);

    // The map follows a bubble that has to move into the window, so that it stays beside the girl.
    const Rect bubble = getNodeRect();
    const Size window = Director::shared()->getWinSize();
    // Zero if the bubble fits. In a window 960 wide, a bubble from 900 to 1000 gives max(-900,
    // -40) = -40 and moves left; one that begins at -30 moves right by 30. If it is wider than the
    // window, its left edge wins.
    const Point shift{std::max(-bubble.minX(), std::min(0.0f, window.width - bubble.maxX())),
                      std::max(-bubble.minY(), std::min(0.0f, window.height - bubble.maxY()))};
    if (shift == Point()) return;
    root.setPosition(root.getPosition() + shift);
    QVGameController::shared()->getMapViewport()->scrollToSmooth(stage.getPosition() + shift, nullptr, 0.5f);
}

// Called once by the timer that init() starts; the nodes may still be absent then.
void QVIntroduceLayer::incCounter() {
    if (!m_label || !m_bubble) return;
    m_isShown = true;
    if (m_keeps) {
        m_label->runAction(act::fadeIn(kFadeSeconds));
        m_bubble->runAction(act::fadeIn(kFadeSeconds));
        return reportTip();
    }
    const auto comeAndGo = [] {
        return act::sequence({act::fadeIn(kFadeSeconds), act::delay(kStaySeconds), act::fadeOut(kFadeSeconds)});
    };
    m_label->runAction(comeAndGo());
    // Both nodes fade alike, 0.4 + 3 + 0.4 = 3.8 seconds in all, but only the bubble's sequence
    // closes the dialog.
    m_bubble->runAction(act::sequence({comeAndGo(), act::call(this, &QVIntroduceLayer::close)}));
}

// A touch closes a kept bubble too, but has no effect during the delay before it appears.
bool QVIntroduceLayer::onTouchBegan(Touch*) {
    if (m_isShown) close();
    return true;
}

void QVIntroduceLayer::close() {
    // Otherwise the timer could still fade in a bubble that was closed during the delay.
    Scheduler::shared()->unschedule(this, &QVIntroduceLayer::incCounter);
    GameUIFactory::close();
    // A kept bubble that is closed before it has appeared must not leave the script waiting.
    if (!std::exchange(m_isShown, false) || !m_keeps) reportTip();
    showPendingLevelUp();
}

// The script recognises the tip by its key: "tip3" is posted as "closeNpcTip:tip3". For a kept
// bubble this goes out while it is still on screen.
void QVIntroduceLayer::reportTip() const {
    NotifyUtil::shared()->postText(Notification::kFeatureGuide, "closeNpcTip:" + m_textKey);
}

}  // namespace Tolvane
