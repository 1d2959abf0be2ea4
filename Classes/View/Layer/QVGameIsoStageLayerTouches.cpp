#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Database/Records.h"
#include "Ext/QVDevice.h"
#include "Ext/QVViewport.h"
#include "Input/TouchDispatcher.h"
#include "Model/QVGameSession.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Notice/QVLevelOpenLayer.h"
#include "View/Dlg/QVPopup.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVisoExpaned.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {

namespace {

constexpr float kTapRadius = 20;
constexpr std::uint32_t kDoubleTapMillis = 300;
constexpr std::uint32_t kBounceMillis = 50;  // a second tap this soon is the same one
constexpr float kSecondTapSeconds = 0.2f;

bool isDraggingFromTheUI() {
    return QVGlobalData::shared()->shopItemPicked || UIUtil::getCursorDragging();
}

void reportClick(const QVIsoEntity& view) {
    if (QVGameController::shared()->isVisitFriendHome()) return;
    const QVBuildingDefault* record = view.getBuildingRecord();
    QVDevice::onUMEvent(gameSession()->isnew ? "newgridclick" : "oldgridclick", record ? record->name : "unknow");
}

}  // namespace

void QVGameIsoStageLayer::registerWithTouchDispatcher() {
    TouchDispatcher::shared()->addMultiTouchHandler(this, getTouchPriority());
    TouchDispatcher::shared()->addSingleTouchHandler(this, getTouchPriority(), false);
}

bool QVGameIsoStageLayer::isPopupOpen(int tag) const {
    const Node* popups = UIUtil::getContainerByTag(ContainerTag::kPopup);
    return popups && popups->getChildByTag(tag);
}

bool QVGameIsoStageLayer::onTouchBegan(Touch* touch) {
    m_lastTouchPos = touch->getLocation();
    QVGlobalData::shared()->touchOnToolMenu = false;  // it spoke of an earlier touch
    m_popupAtTouchStart = QVPopupManager::shared()->getCurrentPopup();
    if (touch->getId() == 0) armEdgeZones(m_lastTouchPos, true);
    if (!QVGameController::shared()->getMapViewport()->getTouchable()) return false;
    setTouchStartPos(m_lastTouchPos);
    m_movedFar = touch->getId() > 0;  // a second finger makes a pinch, which is no tap however short it is
    highlightParcel(lockedParcelAt(cellAt(m_lastTouchPos)));

    if (QVGlobalData::shared()->touchInShop) return false;
    if (isPopupOpen(ContainerTag::kTimerBar)) {
        QVPopupManager::shared()->closePopup();
        return false;
    }
    if (isPopupOpen(ContainerTag::kToolMenu) && !m_isMoving) return false;
    if (QVLevelOpenLayer* bubble = QVLevelOpenLayer::existing(); bubble && bubble->getIsShow()) bubble->hide();

    const Node* cursors = UIUtil::getContainerByTag(ContainerTag::kCursorLayer);
    if (cursors && cursors->getChildByTag(ContainerTag::kCursor)) {
        if (UIUtil::getCursorDragging()) UIUtil::removeChildren(ContainerTag::kPopup);
    } else if (getShopItem()) {
        if (UIUtil::getCursorDragging()) ShopUI::shared()->hide();
    } else {
        endMoved(touch);
        beginHold(touch);
    }
    return true;
}

void QVGameIsoStageLayer::onTouchMoved(Touch* touch) {
    m_lastTouchPos = touch->getLocation();
    if (QVGlobalData::shared()->touchInShop || !moveableCheck(touch)) return;
    highlightParcel(nullptr);
    if (getTouchStartPos().distanceTo(m_lastTouchPos) >= kTapRadius) m_movedFar = true;

    if (Node* item = getShopItem()) {
        dragShopItem(*item);
    } else if (m_movingEntity) {
        dragSelection(*touch);
    }
}

void QVGameIsoStageLayer::onTouchEnded(Touch* touch) {
    m_lastTouchPos = touch->getLocation();
    m_heldTouch.reset();
    unschedule(&QVGameIsoStageLayer::onMoveCheck);
    if (std::exchange(QVGlobalData::shared()->touchOnToolMenu, false)) return endTouchTakenByToolMenu();
    const RefPtr<QVIsoEntity> touched = viewAt(m_lastTouchPos);
    if (isDoubleTapOnGround(*touch, touched)) {
        m_touchEndTime.reset();  // a third tap starts a new pair
        QVGameController::shared()->getMapViewport()->doAutoZoom(m_lastTouchPos);
        return;
    }
    m_touchEndTime = CommUtil::getNowTime();
    highlightParcel(nullptr);

    if (const RefPtr<Node> item = getShopItem(); item && m_isBuy) return dropShopItem(*item);
    m_movingEntity ? releaseSelection(touched) : endPlainTouch(touched);
    UIUtil::setCursorDragging(false);
    QVGlobalData::shared()->shopItemPicked = false;
}

// A button of the tool menu comes after the stage in a touch's order, and may act on the press and close the menu with
// it, as the store button of a lifted decoration does. The rest of that touch is the button's: it taps nothing, and
// lifts nothing, on the map beneath.
void QVGameIsoStageLayer::endTouchTakenByToolMenu() {
    if (m_movingEntity && !m_isMoving) cancelHold();
    m_touchEndTime.reset();
    highlightParcel(nullptr);
    UIUtil::setCursorDragging(false);
    QVGlobalData::shared()->shopItemPicked = false;
}

// A drag that began on the shop or the tool menu was never the stage's own touch; it arrives only here.
void QVGameIsoStageLayer::onTouchesMoved(const TouchSet& touches) {
    if (touches.size() == 1 && isDraggingFromTheUI()) onTouchMoved(touches.front());
}

void QVGameIsoStageLayer::onTouchesEnded(const TouchSet& touches) {
    if (touches.size() == 1 && isDraggingFromTheUI()) onTouchEnded(touches.front());
    m_edgeScrollStep.reset();
    m_edgeArmedX = m_edgeArmedY = false;  // the next drag may begin in the shop, out of the stage's sight
}

// A cancelled touch was never lifted: a dialog came up over it, or the window lost the focus. So it taps nothing and
// drops nothing where the finger happened to be. A shop item that was carried goes back unbought, and a view carried
// in move mode goes back to its place and stays lifted.
void QVGameIsoStageLayer::onTouchCancelled(Touch* touch) {
    m_lastTouchPos = touch->getLocation();
    m_heldTouch.reset();
    unschedule(&QVGameIsoStageLayer::onMoveCheck);
    m_touchEndTime.reset();
    highlightParcel(nullptr);
    if (const RefPtr<Node> item = getShopItem(); item && m_isBuy) {
        takeBackShopItem(*item);
    } else if (m_movingEntity && m_isMoving) {
        ++m_touchEndCount;
        returnToLastPlace();
    } else if (m_movingEntity) {
        cancelHold();
    }
    UIUtil::setCursorDragging(false);
    QVGlobalData::shared()->shopItemPicked = false;
}

void QVGameIsoStageLayer::onTouchesCancelled(const TouchSet& touches) {
    if (touches.size() == 1 && isDraggingFromTheUI()) onTouchCancelled(touches.front());
    m_edgeScrollStep.reset();
    m_edgeArmedX = m_edgeArmedY = false;
}

void QVGameIsoStageLayer::highlightParcel(QVisoExpaned* parcel) {
    if (m_highlightedParcel) m_highlightedParcel->setHightlight(false);
    m_highlightedParcel = parcel;
    if (parcel) parcel->setHightlight(true);
}

bool QVGameIsoStageLayer::isDoubleTapOnGround(const Touch& touch, const QVIsoEntity* touched) {
    const bool isSecond = m_touchEndTime && CommUtil::getNowTime() - *m_touchEndTime < kDoubleTapMillis;
    const Node* popups = UIUtil::getContainerByTag(ContainerTag::kPopup);
    return isSecond && !m_movedFar && !touched && getTouchStartPos().distanceTo(touch.getLocation()) < kTapRadius &&
           QVGameController::shared()->getMapViewport()->getMovable() && (!popups || popups->getChildrenCount() == 0);
}

// A touch that is down as a dialog comes up is cancelled, but a click that has been lifted may still wait for its
// second when a dialog opens by itself, such as a level reached by the first of two clicks. It was meant for the map
// beneath, and would open a tool menu in the dialog's place and close it unread.
bool QVGameIsoStageLayer::hasADialogOpenedSinceTheTouchBegan() const {
    const QVPopup* current = QVPopupManager::shared()->getCurrentPopup();
    return current && current->isModal() && current != m_popupAtTouchStart.get();
}

void QVGameIsoStageLayer::endPlainTouch(QVIsoEntity* touched) {
    if (!m_movedFar) {
        if (ShopUI* shop = ShopUI::existing(); shop && shop->getIsShopShow()) {
            shop->hide();
        } else if (UIUtil::getCursorDragging()) {
            return;
        } else if (touched) {
            clickHandler(touched);
        }
    }
    if (FriendLayer* friends = FriendLayer::existing(); friends && friends->getIsFriendShow()) friends->hide();
}

void QVGameIsoStageLayer::clickHandler(QVIsoEntity* view) {
    if (!view->isSupportDoubleClick()) {
        reportClick(*view);
        view->onClick();
        return;
    }
    const std::uint32_t now = CommUtil::millisecondNow();
    const std::uint32_t pause = now - std::exchange(m_lastClickTime, now);
    const bool isPending = m_pendingClickEntity == view;
    m_isDoubleClick = isPending && pause > kBounceMillis && pause < kDoubleTapMillis;
    if (isPending) return;
    m_pendingClickEntity = view;
    view->onTouch();
    scheduleOnce(&QVGameIsoStageLayer::clickHandlerCB, kSecondTapSeconds);
}

void QVGameIsoStageLayer::clickHandlerCB() {
    const RefPtr<QVIsoEntity> view = std::exchange(m_pendingClickEntity, nullptr);
    if (!view || !view->getModel() || m_movedFar || hasADialogOpenedSinceTheTouchBegan()) return;
    reportClick(*view);
    m_isDoubleClick ? view->onDoubleClick() : view->onClick();
}

}  // namespace Tolvane
