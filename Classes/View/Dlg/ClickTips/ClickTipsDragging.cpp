// From the press on a tool button to the drop. The UI layer follows the finger in between.

#include <cmath>

#include "Controller/CursorController.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Tutorial/QVTANewManager.h"
#include "Util/QVGlobalData.h"
#include "Util/Reward.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoActivityGarbage.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoFarm.h"
#include "View/Iso/QVIsoGarbage.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/QVIsoPasture.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr float kDragDistance = 20;  // points along either axis, as for the drop

// The others let the drag start, and ask at the drop.
bool asksForMissingItemAtOnce(QVIsoEntity* view) {
    return dynamic_cast<QVIsoFarm*>(view) || dynamic_cast<QVIsoGarbage*>(view) ||
           dynamic_cast<QVIsoActivityGarbage*>(view) || dynamic_cast<QVIsoNewAnimal*>(view);
}

}  // namespace

void ClickTips::onToolPressed(ControlButton* button) {
    if (!m_entity || !toolOf(*button)) return;
    const ActionTool tool = *toolOf(*button);
    stopPulsing(button);
    if (hasMoveModeTools()) return useMoveModeTool(tool.kind);
    if (tool.kind == ToolKind::Mate) return openMateChooser();

    // Also when no drag follows: it keeps the rest of this touch from scrolling the map.
    UIUtil::setCursorDragging(true);
    m_draggedButton = button;
    if (offerMissingItem(tool)) return;
    startDrag(tool, button->worldBoundingBox().center());
    m_closesOnDrag = _isAutoClose();
    setButtonShown(*button, false);
    setIsoHighLight(true);
}

// The board would cover the fields that a seed is dragged over; a tap, or a press that the finger leaves on the
// button, is no drag and keeps it.
void ClickTips::followToolDrag(const Touch& touch) {
    const Point moved = touch.getLocation() - touch.getStartLocation();
    if (!m_closesOnDrag || (std::abs(moved.x) <= kDragDistance && std::abs(moved.y) <= kDragDistance)) return;
    m_closesOnDrag = false;
    close();
}

void ClickTips::useMoveModeTool(ToolKind kind) {
    if (kind == ToolKind::Rotate && m_entity->canMove()) {
        m_entity->rotate();
        QVGameController::shared()->doRotateCmd(m_entity);
    }
    const RefPtr<QVIsoDecoration> decoration = dynamic_cast<QVIsoDecoration*>(getIsoEntity());
    if (kind == ToolKind::Store && decoration && !decoration->getIsDoingInteraction()) {
        decoration->onDecorationRecover();
        QVGlobalData::shared()->touchOnToolMenu = true;
        QVGlobalData::shared()->tipButtonClicked = true;
    }
}

void ClickTips::openMateChooser() {
    if (gameSession()->useGuide1) QVTANewManager::shared()->removeArrow();
    if (auto* animal = dynamic_cast<QVIsoNewAnimal*>(getIsoEntity())) {
        animal->showChoosePanel();
        QVGlobalData::shared()->tipButtonClicked = true;
    }
}

bool ClickTips::offerMissingItem(const ActionTool& tool) {
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(tool.id);
    if (!item || !asksForMissingItemAtOnce(m_entity) || activePlayer()->level < item->unlock_level) return false;
    if (gameSession()->getItemCountInPackageById(tool.id) > 0) return false;
    // The menu stays open after a sweep, which may have served its own view with the last piece.
    if (std::ranges::count(m_entity->currentActionTools().usable, tool.id, &ActionTool::id) == 0) return false;

    if (auto* field = dynamic_cast<QVIsoFarm*>(getIsoEntity())) field->setSeedId(tool.id);
    QVWarnLayer::shared()->show(m_entity, Reward::amount(tool.id, 1), true, false);
    QVGlobalData::shared()->tipButtonClicked = true;
    return true;
}

void ClickTips::startDrag(const ActionTool& tool, Point start) {
    GameTool* dragged = GameTool::create(m_entity, QVDatabaseDefault::shared()->itemForKey(tool.id), tool.kind);
    CursorController& cursors = *CursorController::shared();
    cursors.setCurrentTool(dragged);
    const int count = gameSession()->getItemCountInPackageById(tool.id);
    Node* cursor = dragged->makeCursor(m_kindText, m_recordName, tool.id, count, tool.kind);
    if (!cursor) return;

    UIUtil::addChildToLayer(ContainerTag::kCursorLayer, cursor, ContainerTag::kCursor);
    cursors.setMinCursor(cursor);
    cursors.updateCursor(start);
    for (const int tag : {GameTool::kRecipePanelTag, GameTool::kLockedPanelTag}) {
        dragged->adjustInfoNodePosition(cursor->getChildByTag(tag));
    }
}

bool ClickTips::_isAutoClose() const {
    return !isWorkshop() && !isNewAnimal() && !isPetHouse() && !isPasture() && m_mode != Mode::Monkey;
}

void ClickTips::showClickButton() {
    m_closesOnDrag = false;
    UIUtil::setCursorDragging(false);
    const RefPtr<ControlButton> button = std::exchange(m_draggedButton, nullptr);
    const ActionTool* tool = button ? toolOf(*button) : nullptr;
    if (!tool) return;

    const bool isItem = QVDatabaseDefault::shared()->itemForKey(tool->id) != nullptr;
    auto* pen = dynamic_cast<QVIsoPasture*>(getIsoEntity());
    const bool isSpent =
        pen && (!isItem || tool->kind == ToolKind::HarvestPasture) && pen->getHarvestableAnimalNum() < 1;
    setButtonShown(*button, !isSpent);
    if (isItem) dressButton(*button, *tool);  // with the new count
    // The bar beside the tools spoke of the animal as it was before the sweep fed or emptied it.
    if (pen) resetStatusBar();
}

void ClickTips::doToolUpAction(int gridX, int gridY) {
    const RefPtr<QVIsoEntity> view = m_entity.lock();
    const bool takesDrops = isNewAnimal() || (isWorkshop() && !hasMoveModeTools());
    if (!view || !takesDrops) return;
    if (!m_isOverCell) {
        if (!view->checkOver(gridX, gridY)) return;
        view->setIsOverMyContent(true);
    }
    view->doToolUpAction(nullptr);
}

}  // namespace Tolvane
