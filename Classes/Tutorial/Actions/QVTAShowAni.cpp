/*
 * Shows one animation at a time for a tutorial step and takes it down again. checkAction turns a
 * step away while an animation is up, enterAction builds the node, places it and leaves its id
 * with QVTAManager, and removeAni reads that id back to tell the guides what has closed. For a map
 * object a cell is worked out first, then turned into a point on the stage for the pest or in the
 * window for other targets.
 */
#include "Tutorial/Actions/QVTAShowAni.h"

#include <cmath>

#include "Controller/PetManger.h"
#include "Controller/QVHitAnimalMananger.h"
#include "Core/Parse.h"
#include "Database/Records.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Director.h"
#include "Tutorial/QVTACommon.h"
#include "Tutorial/QVTAManager.h"
#include "Util/NotifyUtil.h"
#include "Util/UIUtil.h"
#include "View/Dlg/NewAnimal/QVNewAnimalChooseLayer.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Node/QVTutorialNode.h"

namespace Tolvane {
namespace {

constexpr char kClick[] = "Tutorial_Click";
constexpr char kPest[] = "farmlandAnimal";

// The node in a layer has the layer's own tag.
bool isAnimatedIn(int layerTag) {
    const Node* layer = UIUtil::getContainerByTag(layerTag);
    return layer && layer->getChildByTag<QVTutorialNode>(layerTag);
}

bool isChoosingGoods() {
    QVPopup* popup = QVPopupManager::shared()->getCurrentPopup();
    return dynamic_cast<ShopUI*>(popup) || dynamic_cast<QVNewAnimalChooseLayer*>(popup);
}

// Without an object the offset is dropped and the default cell returned, so callers may pass null.
GridPoint cellFrom(const QVEntity* object, GridPoint offset) {
    return object ? GridPoint{object->iso_x, object->iso_y} + offset : GridPoint();
}

GridPoint sizeOf(const QVEntity& object) {
    return {object.buildingRecord->grid.width, object.buildingRecord->grid.height};
}

const QVIsoEntity* tutorialAnimalFor(int itemId) {
    return itemId == ItemId::kFirstZooAnimal ? PetManger::shared()->getTApet() : nullptr;
}

// With "Tutorial_Click_3", a ratio type other than 1 and a popup scale of 0.75, {520, 150} becomes
// {390, 112.5} and is cut to {390, 112}.
Point placeOverDialog(const std::string& id) {
    const bool isWide = QVTACommon::getRatioType() == 1;
    const Point place = id == "Tutorial_Click_3" ? Point{520, isWide ? 60 : 150} : Point{220, isWide ? 14 : 10};
    const Point scaled = place * QVPopupManager::shared()->getPopupScale();
    return {std::trunc(scaled.x), std::trunc(scaled.y)};  // on whole points, as the art was drawn
}

}  // namespace

QVTAction::Verdict QVTAShowAni::checkAction(const std::string& argument) {
    // The layers are searched too, since an animation may stand there that m_node does not hold.
    if (m_node || isAnimatedIn(ContainerTag::kAnimation) || isAnimatedIn(ContainerTag::kCursorLayer)) {
        return Verdict::Skip;
    }
    // piece(0) still belongs to the argument entered last. An id alone therefore needs an open
    // shop or animal choice and must differ from that argument's id; an id with a target passes.
    return skipIf(countPieces(argument) < 2 && (!isChoosingGoods() || argument == piece(0)));
}

void QVTAShowAni::enterAction() {
    const std::string target = piece(1);
    QVTutorialNode* node = QVTutorialNode::create();
    node->setState_Tutorial(isClick() ? kClick : piece(0));
    const bool isLarger = !target.empty() && QVTACommon::getRatioType() == 1;
    node->setScale(QVPopupManager::shared()->getPopupScale() * (isLarger ? 1.1f : 1));
    // The position and the layer chosen below belong together: the pest's point is on the stage,
    // the others are in the window.
    node->setPosition(target == kPest ? QVMap::gridToOpengl(fixAnimationPos()) : getAniPosition());

    const int layer = target == kPest ? ContainerTag::kAnimation : ContainerTag::kCursorLayer;
    // The node gets the layer's tag as its own, which is how isAnimatedIn finds it.
    UIUtil::addChildToLayer(layer, node, layer, layer);
    m_node = node;
    QVTAManager::shared()->setAniName(piece(0));
}

void QVTAShowAni::removeAni() {
    const std::string name = QVTAManager::shared()->getAniName();
    if (!m_node || name.empty()) return;
    std::exchange(m_node, nullptr)->removeFromParent();
    QVTAManager::shared()->setAniName("");
    // Posted last, when the node and the stored id are cleared, so a listener that asks for the
    // next animation is not turned away because of m_node.
    NotifyUtil::shared()->postText(Notification::kFeatureGuide, "closeAni:" + name);
}

bool QVTAShowAni::isClick() const {
    return m_argument.find(kClick) != std::string::npos;
}

GridPoint QVTAShowAni::fixAnimationPos() const {
    const std::string target = piece(1);
    if (target == kPest) return cellFrom(QVHitAnimalMananger::shared()->getFarmlandAnimal(), {1, 1});
    if (toInt(target) == ItemId::kField) return fieldCell();
    const QVIsoEntity* animal = tutorialAnimalFor(toInt(target));
    if (animal && animal->getModel()) return cellFrom(animal->getModel(), {1, 2});

    const std::vector<QVEntity*> objects = activePlayer()->getBuildingByItemId(target);
    if (objects.empty()) return {};
    const GridPoint size = sizeOf(*objects.front());
    // The hand taps the middle, other animations stand at the far corner: for a 4 by 2 building at
    // {10, 20} that is {12, 21} or {14, 22}.
    return cellFrom(objects.front(), isClick() ? GridPoint{size.x / 2, size.y / 2} : size);
}

GridPoint QVTAShowAni::fieldCell() const {
    constexpr GridPoint kUsual{40, 19};
    if (!isClick()) return {48, 21};
    const int state = piece(2).empty() ? -1 : toInt(piece(2));
    // A new player's fields are at fixed cells, known for states 2 and 4 only. Otherwise the first
    // field in the wanted state is taken, and kUsual if there is none.
    if (gameSession()->isnew) return state == 2 ? kUsual : state == 4 ? GridPoint{41, 20} : GridPoint();
    for (const QVEntity* field : activePlayer()->getBuildingByItemId(piece(1))) {
        if (static_cast<int>(field->getBuildState()) == state) return cellFrom(field, sizeOf(*field));
    }
    return kUsual;
}

Point QVTAShowAni::getAniPosition() const {
    if (piece(1).empty()) return placeOverDialog(piece(0));
    const int itemId = toInt(piece(1));
    const QVIsoEntity* view = itemId == ItemId::kFirstZooAnimal ? tutorialAnimalFor(itemId) : firstViewOf(itemId);
    if (!view) return {};
    // Without a parent there is nothing to convert from, and without a model no cell to trust, so
    // the window's middle serves.
    if (!view->getModel() || !view->getParent()) return Director::shared()->getWinSize().center();
    return view->getParent()->convertToWorldSpace(QVMap::gridToOpengl(fixAnimationPos()));
}

}  // namespace Tolvane
