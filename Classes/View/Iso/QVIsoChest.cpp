/*
 * Leads the treasure chest from its place on the map through its dialog to its removal. A tap or a
 * shake opens the dialog, which answers through chestNodeManage(); that sets the chest node's
 * animation, and the end of a disappearing one calls _realyToDestory(). `m_opened` keeps a second
 * dialog from opening until allowAnotherTap() lowers it.
 */
#include "View/Iso/QVIsoChest.h"

#include "Controller/QVAudioEngine.h"
#include "Controller/QVChestManager.h"
#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "Map/FreeSpotSearch.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Chest/CashChestUI.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/PictureOffsets.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/Particles.h"
#include "View/Node/QVChestNode.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr GridPoint kNewAccountSpot{65, 23};
constexpr GridPoint kSpotOfLastResort{65, 43};

}  // namespace

GridPoint QVIsoChest::getChestPosition(const QVBuildingDefault& chest) {
    const FreeSpotSearch search({chest.grid.width, chest.grid.height}, {33, 36}, 11);
    // A new account gets a fixed cell without a search; the others get the last resort only if the
    // search finds nothing.
    return gameSession()->isnew == 1 ? kNewAccountSpot : search.run().value_or(kSpotOfLastResort);
}

// The spot comes first: bound without one, the chest would take the tile at (0, 0) from its owner.
void QVIsoChest::initData(QVEntity* record) {
    const GridPoint spot = getChestPosition(*record->buildingRecord);
    record->iso_x = spot.x;
    record->iso_y = spot.y;
    QVIsoEntity::initData(record);
    m_skinKey = record->buildingRecord->base_cache_key;
}

void QVIsoChest::initSkin() {
    const QVBuildingDefault* chest = getBuildingRecord();
    if (!chest) return;
    removeAllChildren();
    setSkinNode(Node::create());
    m_chestNode = QVChestNode::create();
    m_chestNode->init("chest", QVChestNode::State::Appear, true);
    getSkinNode()->addChild(m_chestNode);

    const Size size{m_chestNode->getWidth(), m_chestNode->getHeight()};
    const bool isGoing = m_skinKey.find("destory") != std::string::npos;
    // The chest node is placed by its middle, unlike the mushrooms: at 100 by 80 it lies 50 to the
    // right of the picture's corner and 40 below it.
    getSkinNode()->setPosition(cornerOfPicture(isGoing ? chest->destoryassetposinfo : chest->assetposinfo, 0) +
                               Point{size.width / 2, -size.height / 2});
    addParticles(*this, "Chest_Star.plist");

    setPositionByModel();
    // The content area is larger than the chest. At 100 by 80 it becomes 140 by 120, and the
    // offset below is then -70 and 36.
    const Size display{1.4f * size.width, 1.5f * size.height};
    setDisplayContentRect({getPosition(), display});
    setContentPositionOffset(-0.5f * display.width, 0.3f * display.height, true);
    QVIsoEntity::initSkin();
}

void QVIsoChest::dispose() {
    const RefPtr<QVIsoChest> self(this);
    // Cleared before the children go, so that an answer from the dialog arriving later finds null
    // in chestNodeManage() and does nothing.
    m_chestNode = nullptr;
    removeAllChildren();
    QVIsoEntity::dispose();
}

bool QVIsoChest::needToPay() {
    return QVChestManager::shared()->freeFlag(isOnFriendsFarm()) == 0;
}

void QVIsoChest::onClick() {
    if (std::exchange(m_opened, true) || !QVChestManager::shared()->isChestPresent()) return;
    CashChestUI* dialog = CashChestUI::shared();
    // Payment and callback are handed over before open(), so the dialog has both when it appears.
    dialog->setNeedsPayment(needToPay());
    dialog->show(this, Callback::create(this, &QVIsoChest::chestNodeManage));
    dialog->open();
    destroyMovie();
}

// The very first shake is only noted.
void QVIsoChest::onShake() {
    if (!QVStaticData::shared()->getIsShaked()) {
        QVStaticData::shared()->setIsShaked(1);
        return Gui::shared()->updateHerdingDogBtn(false);
    }
    // The dialog is marked before onClick() opens it. With a chest already tapped the mark is left
    // out, and onClick() returns at once.
    if (!m_opened) CashChestUI::shared()->setShaken();
    onClick();
}

void QVIsoChest::destroyMovie() {
    m_skinKey = getBuildingRecord()->base_cache_key + "_destroy";
}

void QVIsoChest::chestNodeManage(Boolean* isOpened) {
    using State = QVChestNode::State;
    if (!m_chestNode) return;
    // The pointer is tested before its value, since null is an answer of its own. After true the
    // chest stays, standing open, until a later call with null makes it go.
    if (isOpened && isOpened->value()) {
        m_chestNode->setState(State::Open, false);
        return;
    }
    // False lets the closed chest vanish, with the sound below; null lets the opened one vanish in
    // silence. The view itself stays until the animation has called back.
    m_chestNode->setState(isOpened ? State::DisappearClosed : State::DisappearOpen, false,
                          Callback::create(this, &QVIsoChest::_realyToDestory));
    if (isOpened) QVAudioEngine::shared()->playEffect("ChestGiveUp");
}

void QVIsoChest::_realyToDestory() {
    // On a friend's farm only the view goes, and the chest manager keeps its data.
    if (!isOnFriendsFarm()) {
        if (gameSession()->isnew == 1) QVShowScrollingText::showKey("visitingChest");
        QVChestManager::shared()->clearData();
        QVChestManager::shared()->setchest(nullptr);
    }
    // Comes last, since the removal may release this view.
    activePlayer()->removeQVIsoEntity(this, true);
}

}  // namespace Tolvane
