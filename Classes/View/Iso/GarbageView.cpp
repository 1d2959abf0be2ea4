/*
 * Takes an obstacle from its picture to the point where its subclass clears it. A dragged tool
 * comes in through applyInput() and a cash purchase through buyNeedSourceBack(); both lead to
 * doDestroyGarbageAction(), which flies the tool in, stills the picture and calls clear().
 */
#include "View/Iso/GarbageView.h"

#include "Controller/CursorController.h"
#include "Map/QVTileManager.h"
#include "Model/ItemAmount.h"
#include "Model/QVEntity.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/Reward.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {

namespace {

constexpr int kClearingLevel = 5;

}  // namespace

void GarbageView::showPicture(const std::string& name, const std::function<Point(Size)>& footOf) {
    setSkinNode(Node::create(), -1);
    setPositionByModel();
    // The skin node and the position are already set, so a missing image leaves an empty view in
    // the right place.
    Sprite* picture = CommUtil::imageToSprite(name + "_1_SW.png");
    if (!picture) return;
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(footOf(picture->getContentSize()));
    setDisplayContentSize(picture, true);
    getSkinNode()->addChild(picture);
}

void GarbageView::dispose() {
    // Keeps the view alive to the end of this method, even if the base class's dispose() lets go
    // of the last other reference.
    const RefPtr<GarbageView> self(this);
    stopAllActions();
    if (getSkinNode()) getSkinNode()->stopAllActions();
    ClearableView::dispose();
}

// Its own tool also counts anywhere on the picture.
bool GarbageView::checkOver(int x, int y) const {
    return (fitTool() && getBoundBox().contains(QVMap::gridToOpengl(x, y))) || ClearableView::checkOver(x, y);
}

bool GarbageView::takesTaps() const {
    return getModel() && getModel()->dataid > 0 && !isDestroying();
}

bool GarbageView::isTapTakenElsewhere() {
    if (levelCheck_function(kClearingLevel, localized("levelInfo_garbage"))) return true;
    const QVTile* tile = QVTileManager::shared()->getTile(getIsoRect().corner());
    // A missing tile counts as open ground. On a locked one the tap is used up even if no parcel
    // is there to receive it.
    if (!tile || tile->getisExpaned()) return false;
    if (QVIsoEntity* parcel = tile->getexpanedEntity()) parcel->onClick();
    return true;
}

bool GarbageView::isInputDragged() const {
    return takesTaps() && fitTool() && isItemDragged(getInputId());
}

void GarbageView::applyInput() {
    if (takeTool(getInputId())) doDestroyGarbageAction(0);
    CursorController::shared()->removeCursor();
}

void GarbageView::buyNeedSourceBack() {
    // Checked again, because the clearing may have begun by the time the purchase comes back.
    if (takesTaps()) doDestroyGarbageAction(1);
}

void GarbageView::doDestroyGarbageAction(int useCash) {
    flyInput(*this, getInputId());
    // The picture is stilled before clear(), which may already remove the view.
    stopMoving(getSkinNode());
    clear(useCash);
}

void GarbageView::flyExperience(const std::string& cleanOutput) {
    flyReward(Reward::amount(Reward::kExp, ItemAmount::parse(cleanOutput).count));
}

}  // namespace Tolvane
