#include "View/Layer/QVGameUILayer.h"

#include <cmath>
#include <utility>

#include "Controller/CursorController.h"
#include "Controller/QVGameController.h"
#include "Controller/QVInputController.h"
#include "Core/Clock.h"
#include "Database/Records.h"
#include "Input/TouchDispatcher.h"
#include "Map/QVMap.h"
#include "Model/QVPlayer.h"
#include "Util/BuildingUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/QVIsoWorkshop.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/Containers.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

constexpr int kTouchPriority = 5;  // after modal popups, before the stage
constexpr float kFarMove = 20;     // points along either axis
constexpr std::int64_t kFingerOverMillis = 50;

QVGameIsoStageLayer& stage() {
    return *QVGameController::shared()->getIsoStage();
}

GridPoint cellUnder(const Touch& touch) {
    return QVMap::openGlToGrid(stage().convertToNodeSpace(touch.getLocation()));
}

bool isTouchInShop() {
    return QVGlobalData::shared()->touchInShop;
}

bool isToolDrag(const TouchSet& touches) {
    return touches.size() == 1 && UIUtil::getCursorDragging();
}

const QVItemDefault* lockedItemOf(const GameTool* tool) {
    const QVItemDefault* item = tool ? tool->getItem() : nullptr;
    return item && activePlayer()->level < item->unlock_level ? item : nullptr;
}

void switchOff(QVIsoEntity& view) {
    if (!view.getIsHighlighted()) return;
    BuildingUtil::buildingHighlighted(false, &view);
    view.setIsHighlighted(false);
}

void dismissToolMenu() {
    ClickTips::shared()->close();
    ClickTips::shared()->setIsoHighLight(false);
}

}  // namespace

bool QVGameUILayer::init() {
    m_lootLayer = addContainer(QVLayerLoot::create(), ContainerTag::kLoot);
    m_lootLayer2 = addContainer(QVLayerLoot::create(), ContainerTag::kLoot2);
    m_popupLayer = addContainer(make<QVLayerPopup>(), ContainerTag::kPopup);
    m_cursorLayer = addContainer(make<QVLayerCursor>(), ContainerTag::kCursorLayer);
    return true;
}

Node* QVGameUILayer::addContainer(Node* container, int tag) {
    addChild(container, tag, tag);
    return container;
}

void QVGameUILayer::onEnter() {
    QVLayer::onEnter();
    QVInputController::shared()->addStandardTouchEnabledLayer(this);
    Gui::shared()->show(this);
}

void QVGameUILayer::onExit() {
    QVInputController::shared()->removeTargetedTouchEnabledLayer(this);
    QVLayer::onExit();
}

void QVGameUILayer::addObject(Node* node, int layerTag, int childTag) {
    if (layerTag == ContainerTag::kPopup) m_popupLayer->addChild(node, childTag, childTag);
}

Node* QVGameUILayer::draggedTool() const {
    return m_cursorLayer->getChildByTag(ContainerTag::kCursor);
}

bool QVGameUILayer::isToolMenuOpen() const {
    return m_popupLayer->getChildByTag(ContainerTag::kToolMenu);
}

// Touches

void QVGameUILayer::registerWithTouchDispatcher() {
    TouchDispatcher::shared()->addSingleTouchHandler(this, kTouchPriority, false);
    TouchDispatcher::shared()->addMultiTouchHandler(this, kTouchPriority);
}

bool QVGameUILayer::onTouchBegan(Touch* touch) {
    m_movedFar = false;
    m_spedUp = false;
    if (isTouchInShop()) return false;
    setTouchStartPos(touch->getLocation());
    touchToolMenu(touch);
    return true;
}

// Only a menu that offers a speed-up reacts as the finger goes down; the others wait for it to lift.
void QVGameUILayer::touchToolMenu(Touch* touch) {
    const Node* layout = m_popupLayer->getChildByTag(ContainerTag::kToolMenu);
    if (!layout || !layout->getChildByTag(ContainerTag::kTimerBar)) return;
    ClickTips& menu = *ClickTips::shared();
    if (!menu.isSpeedBtnVisible()) return;

    if (menu.isTouchInSpeedButon(touch)) {
        m_spedUp = true;
        menu.speedUpClick();
    } else if (!menu.isTouchInBtn(touch)) {
        menu.close();
    }
}

// A drag that began on a tool button is measured from the press: this layer never saw its start.
void QVGameUILayer::onTouchMoved(Touch* touch) {
    const Point moved = touch->getLocation() - touch->getStartLocation();
    if (std::abs(moved.x) > kFarMove || std::abs(moved.y) > kFarMove) m_movedFar = true;
    stage().setLastTouchPos(touch->getLocation());
    // The filter keeps a finger that barely moves from closing the menu. It measures how far the finger has gone from
    // where it went down, so a tool carried across the map at an even distance from there, as along a row of hens
    // below the basket, would pass over the animals without reaching them: a dragged tool follows every move.
    const bool hasMoved = moveableCheck(touch);
    if (isTouchInShop() || (!hasMoved && !draggedTool())) return;

    if (draggedTool() && isToolMenuOpen()) ClickTips::shared()->followToolDrag(*touch);
    if (m_cursorLayer->getChildrenCount() > 0) moveCursorWith(touch);
    if (Node* tool = draggedTool()) {
        tool->setPosition(touch->getLocation());
        onFingerOver(cellUnder(*touch));
    } else if (isToolMenuOpen()) {
        keepToolMenuInStep();
    }
}

void QVGameUILayer::moveCursorWith(Touch* touch) {
    CursorController& cursors = *CursorController::shared();
    cursors.updateCursor(touch->getLocation());
    if (draggedTool() && cursors.getCurrentTool()) {
        for (const int tag : {GameTool::kRecipePanelTag, GameTool::kLockedPanelTag}) {
            if (Node* panel = draggedTool()->getChildByTag(tag))
                cursors.getCurrentTool()->adjustInfoNodePosition(panel);
        }
    }
    if (!isToolMenuOpen()) return;
    if (auto* workshop = dynamic_cast<QVIsoWorkshop*>(ClickTips::shared()->getIsoEntity()))
        workshop->onFingerOverCell(touch);
}

// The finger drags the map, which ends the menu, or the menu's own view, which takes it along.
void QVGameUILayer::keepToolMenuInStep() {
    if (stage().getIsMoving()) {
        ClickTips::shared()->updatePosition(false);
    } else if (!UIUtil::getCursorDragging()) {
        dismissToolMenu();
    }
}

void QVGameUILayer::onTouchEnded(Touch* touch) {
    if (isTouchInShop()) return;
    catchUpWithFinger();
    highlightedTouchEnd(cellUnder(*touch));
    if (isToolMenuOpen() && !stage().getIsMoving()) releaseToolMenu(touch);
    if (draggedTool()) dropTool(touch);
    m_movedFar = false;  // the next touch may begin on a tool button, out of this layer's sight
}

// The speed button is gone once it has paid, so the touch that pressed it ends outside any button; it must not close
// the board, or the next quick click falls through to the map, and on a pen opens the board of the next hen with a
// speed button under the pointer.
void QVGameUILayer::releaseToolMenu(Touch* touch) {
    if (UIUtil::getCursorDragging()) {
        ClickTips::shared()->showClickButton();
    } else if (!std::exchange(m_spedUp, false) && !ClickTips::shared()->isTouchInBtn(touch)) {
        dismissToolMenu();
    }
}

void QVGameUILayer::dropTool(Touch* touch) {
    if (m_movedFar && isToolMenuOpen()) {
        const GridPoint cell = cellUnder(*touch);
        ClickTips::shared()->doToolUpAction(cell.x, cell.y);
    }
    // Its panel says so while it is held, which a quick tap hardly shows.
    if (const QVItemDefault* item = lockedItemOf(CursorController::shared()->getCurrentTool()); item && !m_movedFar) {
        QVShowScrollingText::create(localized("unLockatlevel", item->unlock_level));
    }
    m_cursorLayer->removeChildByTag(ContainerTag::kCursor);
    const GameTool* tool = CursorController::shared()->getCurrentTool();
    if (tool && tool->getEntity()) tool->getEntity()->setIsHighlighted(false);
}

void QVGameUILayer::onTouchesMoved(const TouchSet& touches) {
    if (isToolDrag(touches)) onTouchMoved(touches.front());
}

void QVGameUILayer::onTouchesEnded(const TouchSet& touches) {
    if (isToolDrag(touches)) onTouchEnded(touches.front());
}

// The window went to the background, or a dialog came up, while a tool was dragged: it reaches nothing more, and does
// not stay under the pointer until the next click drops it.
void QVGameUILayer::onTouchCancelled(Touch* touch) {
    m_movedFar = false;
    if (!draggedTool()) return;
    if (isToolMenuOpen()) ClickTips::shared()->showClickButton();
    UIUtil::setCursorDragging(false);
    highlightedTouchEnd(cellUnder(*touch));
    m_cursorLayer->removeChildByTag(ContainerTag::kCursor);
    const GameTool* tool = CursorController::shared()->getCurrentTool();
    if (tool && tool->getEntity()) tool->getEntity()->setIsHighlighted(false);
}

// The stage may have heard the cancel first and ended the drag's mark, so the tool itself is looked for.
void QVGameUILayer::onTouchesCancelled(const TouchSet& touches) {
    if (touches.size() == 1 && draggedTool()) onTouchCancelled(touches.front());
}

// The map views under a dragged tool

void QVGameUILayer::onFingerOver(GridPoint cell) {
    const std::int64_t now = millisecondNow();
    bool metViewLeft = false;
    bool metViewUnder = false;
    m_skippedCell.reset();
    // A view may leave the map, or take others with it, when the tool reaches it.
    for (Node* child : stage().getBuildingLayer()->getChildren()) {
        auto* view = dynamic_cast<QVIsoEntity*>(child);
        if (!view || !view->isVisible()) continue;

        if (view->checkOver(cell.x, cell.y)) {
            if (view->getIsOverMyContent() && now - m_lastFingerOverTime < kFingerOverMillis) {
                m_skippedCell = cell;
                scheduleOnce(&QVGameUILayer::catchUpWithFinger, kFingerOverMillis / 1000.0f);
                return view->setIsOverMyContent(false);
            }
            enterView(*view);
            metViewUnder = true;
        } else {
            switchOff(*view);
            if (view->getIsOverMyContent()) metViewLeft = true;
            view->setIsOverMyContent(false);
        }
        if (metViewLeft && metViewUnder) return;
    }
}

// A finger that stops dead on a fruit or an animal sends no further move.
void QVGameUILayer::catchUpWithFinger() {
    if (const auto cell = std::exchange(m_skippedCell, {}); cell && draggedTool()) onFingerOver(*cell);
}

void QVGameUILayer::enterView(QVIsoEntity& view) {
    view.setIsOverMyContent(true);
    view.onFingerOver();
    view.setIsHighlighted(true);
    m_lastFingerOverTime = millisecondNow();
}

void QVGameUILayer::highlightedTouchEnd(GridPoint) {
    for (QVIsoEntity* view : stage().getViews()) switchOff(*view);
}

std::int64_t QVGameUILayer::millisecondNow() {
    return Clock::nowMillis();
}

}  // namespace Tolvane
