// The fixed buildings' pictures.

#include "View/Iso/QVIsoUnmoveable.h"

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGiftController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/NumberList.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/QVUnmoveable.h"
#include "Scene/ParticleSystem.h"
#include "Scene/Sprite.h"
#include "Util/NotifyUtil.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/DialogKit.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVDecorationNode.h"

namespace Tolvane {
namespace {

// A look is the ending of a picture's name.
constexpr char kPlainLook[] = "1_SW";

// The sign-in box keeps these in its record's "level".
enum GiftBoxState { kBoxIdle, kBoxHasGift, kBoxAwaitsSignIn };

constexpr int kPileOfGifts = 3;
constexpr int kLotteryHintLevel = 6;
constexpr int kHintTag = 2;

// Two gifts still show the plain picture; the third brings the pile.
const char* giftBuildingLook() {
    return QVGiftController::shared()->getAllGiftsCount() < kPileOfGifts ? kPlainLook : "2_SW";
}

// Levels 4 to 7 give the second picture, 8 and 9 the third. Anything outside 4 to 9 falls back to
// the first, so level 10 looks like level 1.
const char* homeLook(int level) {
    if (level <= 3 || level > 9) return kPlainLook;
    return level <= 7 ? "2_SW" : "3_SW";
}

// Without sign-in data the answer is no, which makes firstLook show the box as awaiting a sign-in.
bool hasSignedInToday() {
    const QVUserSignIn* month = gameSession()->getUserSigninData();
    return month && NumberList::contains(month->sign_list, toInt(month->nowDate));
}

// The mystery box starts as Ready only if both settings agree: a last time below 1 and a chance of
// exactly 1. Otherwise it starts Locked.
QVDecorationNode::State firstStateOf(int itemId) {
    using State = QVDecorationNode::State;
    if (itemId == ItemId::kRainbowHorseBuilding) return State::LittleLie;
    if (itemId != ItemId::kMysteryBox) return State::Plain;
    const QVStaticData& settings = *QVStaticData::shared();
    return settings.getLastTimeOfMysterious() < 1 && settings.getChanceToOpenMys() == 1 ? State::Ready : State::Locked;
}

}  // namespace

// An unknown id leaves without making a record. The peddler's box is marked as built before
// initData takes the record over.
void QVIsoUnmoveable::initDataById(int itemId) {
    const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(itemId);
    if (!building) return;
    auto* record = make<QVUnmoveable>();
    record->setData(building);
    if (itemId == ItemId::kPeddlerBox) record->buildState = QVEntity::BuildingState::ConstructionComplete;
    initData(record);
}

void QVIsoUnmoveable::initSkin() {
    if (!getBuildingRecord()) return;
    setPositionByModel();
    // The container must exist before the skin is built, since buildStillSkin places it and may
    // already fill it with icons. It can be attached only afterwards, because the skin node is
    // made in that step.
    m_statusContainer = Node::create();
    getBuildingRecord()->isSpin == 1 ? buildAnimatedSkin() : buildStillSkin();
    getSkinNode()->addChild(m_statusContainer);
    getSkinNode()->setVisible(getItemId() != ItemId::kMysteryBox);
    addFirstUseHint();
    m_isBouncing = false;
    m_mayPollNewspaper = true;
    QVIsoEntity::initSkin();
}

// Leaves m_sprite unset and registers no observer, so onPlayerDataUpdate draws no status icon on
// these buildings.
void QVIsoUnmoveable::buildAnimatedSkin() {
    const QVBuildingDefault& building = *getBuildingRecord();
    QVDecorationNode* skeleton = QVDecorationNode::create();
    skeleton->setState_Decoration(building.name, firstStateOf(building.id), true);
    skeleton->setTag(building.id);
    setSkinNode(skeleton);

    const Point bottom = cellOffset(building.grid.width, building.grid.height);
    const float left = cellOffset(0, building.grid.height).x;
    const float right = cellOffset(building.grid.width, 0).x;
    // A record without a height takes the skeleton's own, less 50: a skeleton 250 high counts as
    // 200.
    const float height = building.height > 0 ? building.height : skeleton->getContentSize().height - 50;
    skeleton->setPosition(bottom);
    setDisplayContentRect({getPosition(), Size{right - left, height}});
    setContentPositionOffset(left, bottom.y + height, true);
}

void QVIsoUnmoveable::buildStillSkin() {
    const QVBuildingDefault& building = *getBuildingRecord();
    m_sprite = Sprite::create();
    // The look comes first because the picture's size is needed below to find the foot.
    showLook(firstLook());
    const AttributeList& offsets = building.assetposinfo;
    Point foot{offsets.floatValue(2) - offsets.floatValue(0), offsets.floatValue(1) - offsets.floatValue(3)};
    // The offsets give the picture's top left corner, but the home's its foot: its pictures differ in size.
    const Size size = m_sprite->getContentSize();
    // Moves from the top left corner to the middle of the lower edge, with y up. A 200 by 150
    // picture whose corner is at (-90, 160) gets its foot at (10, 10).
    if (building.id != ItemId::kHome) foot += Point{size.width / 2, -size.height};
    m_sprite->setAnchorPoint({0.5f, 0});
    m_sprite->setPosition(foot);
    // Status icons are therefore measured from the middle of the picture's lower edge.
    m_statusContainer->setPosition(foot);

    setSkinNode(Node::create());
    getSkinNode()->addChild(m_sprite, 0, building.id);
    setDisplayContentSize(m_sprite, true);
    // Anyone who posts the building's name triggers a redraw, as goTrade does. The direct call
    // after it draws the first icon without waiting for a post.
    NotifyUtil::shared()->addObserver(this, &QVIsoUnmoveable::onPlayerDataUpdate, building.name);
    onPlayerDataUpdate();

    if (building.id == ItemId::kGiftBuilding) {
        m_statusContainer->addChild(ParticleSystem::create("particle-stars.plist"));
        m_sprite->runAction(pulseForever(1.2f, 1, 1));
    }
}

// More than a lookup: it also writes the record's level. The home's level is raised to the
// session's but never lowered, so record 3 and session 5 give 5 and "2_SW", while record 5 and
// session 3 stay at 5. For the sign-in box it stores the state from which changeGiftBoxState goes
// on.
std::string QVIsoUnmoveable::firstLook() {
    switch (getItemId()) {
        case ItemId::kGiftBuilding: return giftBuildingLook();
        case ItemId::kHome:
            getModel()->level = std::max(getModel()->level, gameSession()->getHomeLevel());
            return homeLook(getModel()->level);
        case ItemId::kSignInBox:
            if (hasSignedInToday()) return kPlainLook;
            getModel()->level = kBoxAwaitsSignIn;
            return "date";
        default: return kPlainLook;
    }
}

void QVIsoUnmoveable::showLook(std::string_view look) {
    showImage(m_sprite, getBuildingRecord()->name + "_" + std::string(look) + ".png");
}

void QVIsoUnmoveable::homeSkinUpdate() {
    if (getItemId() == ItemId::kHome) showLook(firstLook());
}

// Smoke rises from level 2 to 9: at one spot for levels 2 and 3, at a higher one from 4 on. A
// missing record or container counts as level 0 and gives none.
void QVIsoUnmoveable::playSmokeEffect() {
    const int level = getModel() && m_statusContainer ? getModel()->level : 0;
    ParticleSystem* smoke = level >= 2 && level <= 9 ? ParticleSystem::create("smoke.plist") : nullptr;
    if (!smoke) return;
    smoke->setPosition(level <= 3 ? Point{-85, 532.5f} : Point{-107, 620.5f});
    m_statusContainer->addChild(smoke);
}

// A setting of 0 means the building has not been used yet. The horse's arrow also waits until the
// guide is over, the lottery's until level 6 and the player's own farm.
void QVIsoUnmoveable::addFirstUseHint() {
    const auto isUnused = [](const char* key) { return QVStaticData::shared()->getInt(key) == 0; };
    const bool pointsAtHorse =
        getItemId() == ItemId::kRainbowHorseBuilding && isUnused(kHorseUsed) && !gameSession()->useGuide1;
    const bool pointsAtLottery = getItemId() == ItemId::kLottery && isUnused(kLotteryUsed) &&
                                 activePlayer()->level >= kLotteryHintLevel && !isOnFriendsFarm();
    if (!pointsAtHorse && !pointsAtLottery) return;
    Node* arrow = createFirstUseArrow();
    arrow->setPosition(0, pointsAtHorse ? 110 : 260);
    m_statusContainer->addChild(arrow, 0, kHintTag);
}

// The setting is written only if the arrow is showing. A tap before the hint was due, say on the
// lottery at level 5, does not use it up.
void QVIsoUnmoveable::useUpHint(const char* settingKey) {
    if (!m_statusContainer->getChildByTag(kHintTag)) return;
    m_statusContainer->removeChildByTag(kHintTag);
    QVStaticData::shared()->setInt(settingKey, 1);
}

// Changes the picture only when the state changes, although it runs on each tick. A missing
// sign-in outranks a gift: if both wait, signing in first turns the box idle, and the next tick
// shows the gift.
void QVIsoUnmoveable::changeGiftBoxState() {
    int& state = getModel()->level;
    const bool hasGift = QVGiftController::shared()->canGetGift();
    if (state == kBoxIdle && hasGift) {
        showLook("1_SW_1");
        state = kBoxHasGift;
    } else if ((state == kBoxAwaitsSignIn && hasSignedInToday()) || (state == kBoxHasGift && !hasGift)) {
        showLook(kPlainLook);
        state = kBoxIdle;
    }
}

// With no gifts left the building removes itself instead of changing its look.
void QVIsoUnmoveable::resetGiftBuildSkin() {
    if (!getModel()) return;
    QVGiftController::shared()->getAllGiftsCount() > 0 ? showLook(giftBuildingLook()) : destorySelf();
}

void QVIsoUnmoveable::endCollectForGiftBox(Node* icon, Dictionary* reward) {
    addValueForPlayer(icon, reward);
    resetGiftBuildSkin();
}

void QVIsoUnmoveable::destorySelf() {
    stopAllActions();
    activePlayer()->removeQVIsoEntity(this, true);
}

// Undoes the observer set in buildStillSkin, so that a later post does not reach a disposed
// building. existing() may give null, and then there is nothing to remove.
void QVIsoUnmoveable::dispose() {
    if (NotifyUtil* notifications = NotifyUtil::existing()) notifications->removeAllObservers(this);
    QVIsoEntity::dispose();
}

}  // namespace Tolvane
