/*
 * Shows a decoration or a storage either as a skeleton or as a still sprite, and handles its taps,
 * tools, links and removal. initSkin() picks the form, and later methods tell it by which of
 * m_decorationNode and m_pictureSprite is set: the pulse and the link variants need the sprite,
 * the jack-in-the-box and the animals' play need the skeleton. A linking piece registers with
 * QVIsoDecLinkController in initData() and must leave it through leaveLinkGroup() while its record
 * is still bound. Both ways of removal therefore leave the group, send the command, and take the
 * view off the player last.
 */
#include "View/Iso/QVIsoDecoration.h"

#include "Action/Actions.h"
#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Controller/QVIsoDecLinkController.h"
#include "Controller/QVTextureController.h"
#include "Core/Files.h"
#include "Core/Random.h"
#include "Database/Records.h"
#include "Ext/Notifications.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/Reward.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Storage/StorageLayer.h"
#include "View/Iso/PictureOffsets.h"
#include "View/Iso/QVIsoPet.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVDecorationNode.h"

namespace Tolvane {

namespace {

using State = QVDecorationNode::State;

constexpr int kOnlyPulses = 230105;
constexpr int kHopTag = 1;

// The link variants.
constexpr int kAlongX = 1;
constexpr int kAlongY = 2;
constexpr int kCorner = 3;
// Indexed by the variant. The two straight variants share one picture, which changeSkin() mirrors
// for kAlongY; a piece named "fence" shows "fence_1_1_SW.png" for both and "fence_2_1_SW.png" at a
// corner.
constexpr const char* kLinkSuffixes[] = {"", "_1", "_1", "_2"};
constexpr int kLinkReach = 2;

int drawInteractionCountdown() {
    return 20 + Random::below(40);
}

Action* thereAndBack(Action* there) {
    return act::sequence({there, there->reverse()});
}

}  // namespace

QVIsoDecoration::QVIsoDecoration() : m_interactionCountdown(drawInteractionCountdown()) {
    setClassName("QVIsoDecoration");
}

QVIsoDecoration::~QVIsoDecoration() = default;

bool QVIsoDecoration::_isStorageBuilding() const {
    return getItemId() == ItemId::kSeedStorage || getItemId() == ItemId::kMaterialStorage;
}

void QVIsoDecoration::initData(QVEntity* record) {
    QVIsoEntity::initData(record);
    // The base call has to come first: the item id and the link flag are both read from the record
    // that it binds.
    if (_isStorageBuilding()) {
        NotifyUtil::shared()->addObserver(this, &QVIsoDecoration::updateCapacityShow, Notification::kUpdateItemCount);
    }
    if (isLinkIso()) QVIsoDecLinkController::shared()->addIsoEntity(this);
}

// The picture

bool QVIsoDecoration::checkRes() {
    const QVBuildingDefault* decoration = getBuildingRecord();
    if (!decoration) return false;
    if (decoration->isSpin == 1) return QVSkeletonNode::skeletonExists(decoration->name);
    // For a plain decoration this is the same level 1 name that showStillPicture() asks for. A
    // storage passes without a test of its file, so showStillPicture() must still cope with a
    // missing sprite.
    return _isStorageBuilding() || files::exists(decoration->name + "_1_SW.png");
}

void QVIsoDecoration::initSkin() {
    // The blank node removes the old picture when a storage is shown again at a new level. It also
    // leaves a valid skin node when the files are missing; the base call below then marks the skin
    // as built, so visit() does not ask for it every frame.
    setSkinNode(Node::create());
    if (checkRes()) {
        // The display rectangles made below start from getPosition(), so the position must be set
        // before them.
        setPositionByModel();
        getBuildingRecord()->isSpin == 1 ? showSkeleton() : showStillPicture();
    }
    QVIsoEntity::initSkin();
}

void QVIsoDecoration::showSkeleton() {
    const QVBuildingDefault& decoration = *getBuildingRecord();
    m_decorationNode = QVDecorationNode::create();
    m_decorationNode->setState_Decoration(decoration.name, State::Plain, true);
    m_decorationNode->setTag(decoration.id);
    m_decorationNode->setPosition(cornerOfPicture(decoration.assetposinfo, 0));
    setSkinNode(m_decorationNode);

    // Left, right and bottom corners of the footprint's diamond on screen. The rectangle starts
    // 100 left of the diamond, and as it is 240 wider, it ends 140 to the right of it.
    const float left = cellOffset(0, decoration.grid.height).x;
    const float right = cellOffset(decoration.grid.width, 0).x;
    const float bottom = cellOffset(decoration.grid.width, decoration.grid.height).y;
    const Size size{right - left + 240, m_decorationNode->getHeight() + 400};
    setDisplayContentRect({getPosition(), size});
    setContentPositionOffset(left - 100, bottom + size.height, true);
}

void QVIsoDecoration::showStillPicture() {
    const QVBuildingDefault& decoration = *getBuildingRecord();
    const int level = _isStorageBuilding() ? gameSession()->getStorageLevel(decoration.id) : 1;
    m_pictureSprite = QVTextureController::shared()->createSpriteTryFromSheet(decoration.name + "_" +
                                                                              std::to_string(level) + "_SW.png");
    if (!m_pictureSprite) return;
    m_pictureSprite->setAnchorPoint({0.5f, 0});
    getSkinNode()->addChild(m_pictureSprite, 0, decoration.id);
    m_canScale = true;  // a pulse still running went with the picture it replaced

    // A storage's levels differ in the first two numbers of their groups only.
    const AttributeList& offsets = decoration.assetposinfo;
    const Size size = m_pictureSprite->getContentSize();
    // Each level has a group of four numbers, and the third and fourth are taken from the first
    // group. Level 2 gives x = number 2 - number 4 and y = number 5 - number 3, counting from 0.
    const Point corner{offsets.floatValue(2) - offsets.floatValue(4 * (level - 1)),
                       offsets.floatValue(4 * (level - 1) + 1) - offsets.floatValue(3)};
    // The corner is the picture's top left, while the sprite is anchored at the middle of its
    // bottom edge, hence half the width across and the whole height down.
    getSkinNode()->setPosition(corner + Point{size.width / 2, -size.height});

    // The new sprite shows the unlinked picture. With a stale variant here, changeSkin() would
    // take the same variant for no change and leave that picture up.
    m_linkVariant = 0;
    if (isLinkIso()) {
        // Needed even though changeSkin() does it too: a piece that stays at variant 0 returns
        // early there and would get no culling box.
        cullByPicture();
        return QVIsoDecLinkController::shared()->decIsochangSkin(this);
    }
    setDisplayContentRect({getPosition(), size});
    setContentPositionOffset(corner.x, corner.y, true);
}

// Joining up

bool QVIsoDecoration::isLinkIso() const {
    return getBuildingRecord() && getBuildingRecord()->can_link == 1;
}

// The variant indexes kLinkSuffixes directly, so it must lie between 0 and 3.
void QVIsoDecoration::changeSkin(int variant) {
    const QVBuildingDefault* decoration = getBuildingRecord();
    if (variant == m_linkVariant || !m_pictureSprite || !decoration) return;
    m_linkVariant = variant;
    showImage(m_pictureSprite, decoration->name + kLinkSuffixes[variant] + "_1_SW.png");
    m_pictureSprite->setScaleX(variant == kAlongY ? -1.0f : 1.0f);
    // Comes after the image has been swapped, because the offset depends on the size of the new
    // picture.
    getSkinNode()->setPosition(footOfPicture(decoration->assetposinfo, variant, m_pictureSprite->getContentSize()));
    cullByPicture();
}

void QVIsoDecoration::cullByPicture() {
    // The sprite's box is in the skin node's coordinates; the transform brings it into those of
    // this view, so the skin node must already be in place.
    if (m_pictureSprite) setCullingBox(getSkinNode()->nodeToParentTransform().apply(m_pictureSprite->boundingBox()));
}

QVRect QVIsoDecoration::getIsoRect2() const {
    if (!isLinkIso()) return getIsoRect();
    const Footprint& grid = getBuildingRecord()->grid;
    // The reach goes towards lower coordinates and the far edge stays put. A 1x1 piece at (10, 7)
    // linked along x yields x 8, y 7, width 3, height 1.
    const int reachX = m_linkVariant == kAlongX ? kLinkReach : 0;
    const int reachY = m_linkVariant == kAlongY ? kLinkReach : 0;
    return {getModel()->iso_x - reachX, getModel()->iso_y - reachY, grid.width + reachX, grid.height + reachY};
}

QVIsoDecoration::Front QVIsoDecoration::front() const {
    // A corner piece is not widened but tested differently. With its corner at (5, 5) it counts
    // cell (6, 4) as in front, which a straight piece with the same corner does not.
    return {getIsoRect2().corner(), m_linkVariant == kCorner};
}

void QVIsoDecoration::leaveLinkGroup() {
    if (!isLinkIso()) return;
    QVIsoDecLinkController::shared()->endRefreshIso(this);
    clearTiles();
    QVIsoDecLinkController::shared()->deleteIsoEntity(this);
}

// Taps and tools

void QVIsoDecoration::onClick() {
    if (!getModel() || isOnFriendsFarm()) return;
    pulse();
    // A storage opens its window instead of hopping or calling an animal.
    if (_isStorageBuilding()) return openStorage();
    if (getItemId() == kOnlyPulses) return;
    doOnClickAction();
    doInteraction();
}

// A tap during the pulse starts no other, which would leave the picture stretched; the next one may come as soon as it
// is over.
void QVIsoDecoration::pulse() {
    // The sprite is tested first, so a view without one never clears the flag, which nothing would
    // then raise again.
    if (!m_pictureSprite || !std::exchange(m_canScale, false)) return;
    // Up and back take 0.2 seconds together. The scaling is relative, with a factor of 1 across,
    // so a mirrored link piece keeps its negative x scale.
    Action* stretch = act::scaleBy(0.1f, 1, 1.2f);
    m_pictureSprite->runAction(
        act::sequence({stretch, stretch->reverse(), act::call(this, &QVIsoDecoration::_setCanScale)}));
}

void QVIsoDecoration::openStorage() {
    StorageLayer* storage = StorageLayer::shared();
    getItemId() == ItemId::kSeedStorage ? storage->setSeedStorage() : storage->setMaterialStorage();
    storage->setNormalLayer()->setBuilding(this)->open();
}

void QVIsoDecoration::doOnClickAction() {
    stopActionByTag(kHopTag);
    // A hop cut short leaves the view above its cell, and the next one moves relative to where it
    // starts. Without this reset, a tap at height 12 would end with the view 12 too high for good.
    setPositionByModel();
    runAction(thereAndBack(act::moveBy(0.1f, {0, 20})), kHopTag);
}

ActionTools QVIsoDecoration::currentActionTools() {
    ActionTools tools;
    if (!isLinkIso()) tools.usable.push_back({"refreshBtn", ToolKind::Rotate});
    // Without its storages a farm could never open them again.
    if (!_isStorageBuilding()) tools.usable.push_back({"dec_recover", ToolKind::Store});
    return tools;
}

void QVIsoDecoration::sendRemoval(const char* command) const {
    QVNetCommand::create(command)
        ->add("itemtype", getBuildingRecord()->type)
        ->add("dataid", getModel()->dataid)
        ->send();
}

void QVIsoDecoration::onDecorationRecover() {
    if (!getModel()) return;
    // Keeps the view alive to the end of the method, whatever references the calls below give up.
    const RefPtr<QVIsoDecoration> self(this);
    leaveLinkGroup();
    flyReward(Reward::item(getItemId(), 1, Reward::kDecoration));
    QVGameController::shared()->getIsoStage()->moveStateRefresh();
    // Reads the type and the data id from the record, so it has to precede the removal.
    sendRemoval("building/DecorationRecover");
    activePlayer()->removeQVIsoEntity(this, false);
}

void QVIsoDecoration::onDecorationRemove() {
    if (!getModel()) return;
    QVConfirmLayer::ask({.info = localized("discardConfirm", localized(getBuildingRecord()->name)),
                         .okText = localized("discard"),
                         .cancelText = localized("cancel"),
                         .onOk = Callback::create(this, &QVIsoDecoration::_doRemoveQVIsoEntity)},
                        "normal");
}

void QVIsoDecoration::_doRemoveQVIsoEntity() {
    // The dialog stays open for as long as the player likes, and the view may have been disposed
    // in the meantime.
    if (!getModel()) return;
    leaveLinkGroup();
    sendRemoval("building/Destroy");
    activePlayer()->removeQVIsoEntity(this, true);
}

void QVIsoDecoration::addBuyExp() {
    if (getBuildingRecord()) flyReward(Reward::amount(Reward::kExp, getBuildingRecord()->output_exp));
}

void QVIsoDecoration::misChiefClicked() {
    if (!m_decorationNode || !getModel()) return;
    const std::string& name = getBuildingRecord()->name;
    // From Plain it plays Click, whose callback goes on to Open. Any other state, Click included,
    // returns straight to Plain.
    if (m_decorationNode->getState() == State::Plain) {
        m_decorationNode->setState_Decoration(name, State::Click, false,
                                              Callback::create(this, &QVIsoDecoration::misChiefClickedCallBack));
    } else {
        m_decorationNode->setState_Decoration(name, State::Plain, false);
    }
}

void QVIsoDecoration::misChiefClickedCallBack() {
    m_decorationNode->setState_Decoration(getBuildingRecord()->name, State::Open, true);
}

// Zoo animals at play

void QVIsoDecoration::onGameTick() {
    // The test comes before the decrement, so a drawn 20 lets 20 ticks pass and acts on the 21st.
    // The draw gives 20 to 59.
    if (m_interactionCountdown-- > 0) return;
    m_interactionCountdown = drawInteractionCountdown();
    doInteraction();
}

void QVIsoDecoration::doInteraction() {
    const QVBuildingDefault* decoration = getBuildingRecord();
    if (!decoration || decoration->interaction != "pig" || isOnFriendsFarm()) return;
    const auto pigs = PetManger::shared()->getCanPlayPetArray("pig");
    // With no pig free to play, the turn is lost until the next countdown or tap.
    if (pigs.empty()) return;
    pigs[Random::below(static_cast<int>(pigs.size()))]->runToPlay(std::to_string(getItemId()), getModel()->dataid);
}

void QVIsoDecoration::runInteraction() {
    if (!m_decorationNode || !getModel()) return;
    m_decorationNode->setState_Decoration(getBuildingRecord()->name, State::Play, false);
}

}  // namespace Tolvane
