// How a fruit tree looks and grows.

#include "View/Iso/QVIsoFruit.h"

#include <algorithm>

#include "Database/QVDatabaseDefault.h"
#include "Model/QVFruit.h"
#include "Scene/Slant.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Iso/HelpRequest.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {

namespace {

constexpr char kWither[] = "Wither";
// Listed in the order of QVFruitNode::State after None, as parseNodeFruitState() casts the index
// plus 1: "1HALF" at index 3 becomes value 4. Moving an entry changes the picture.
constexpr std::string_view kLivingStates[] = {"1", "2", "3", "1HALF", "2HALF", "3HALF"};

struct WitherPicture {
    std::string_view keyPart;
    const char* picture;
};
// getCacheKey() takes the first row whose part occurs in the base key, so order decides between
// overlapping parts. The match is case-sensitive: "berry" finds RaspberryTree and BlackberryTree.
// Plumtree borrows the walnut picture.
constexpr WitherPicture kWitherPictures[] = {
    {"berry", "Berry_Wither_SW"},
    {"Grape", "GrapeTree_Wither_SW"},
    {"Datepalm", "Datepalm_Wither_SW"},
    {"Walnuttree", "Walnuttree_Wither_SW"},
    {"Plumtree", "Walnuttree_Wither_SW"},
    {"AppleTree", "AppleTree_Wither_SW"},
    {"PineappleTree", "PineappleTree_Wither_SW"},
    {"PitayaTree", "PitayaTree_Wither_SW"},
    {"CoffeeTree", "CoffeeTree_Wither_SW"},
    {"TeaTree", "TeaTree_Wither_SW"},
    {"CherryTree", "CherryTree_Wither_SW"},
    {"CitruslimonTree", "CitruslimonTree_Wither_SW"},
    {"CocoaTree", "CocoaTree_Wither_SW"},
};

// Degrees, by the fruit's place in "fruitposition".
using Tilts = std::array<float, 9>;
constexpr Tilts kHangingTilts{10, -20, 10, 0, -20, 10, 0, 0, -20};
struct FruitTilt {
    std::string_view picture;
    Tilts degrees;
    bool leans = false;  // only its upright axis turns
};
constexpr FruitTilt kFruitTilts[] = {
    {"PitayaTree_fruit.png", {-30, 0, 20, -30, 0, -30, 20, 0, -30}},
    {"PineappleTree_fruit.png", {15, 0, 15, 0, -15, 0, 0, 15, -15}},
    {"Datepalm_fruit.png", {10, -15, 17, 0, -22, 25, 10, -15, -30}, true},
    {"AppleTree_fruit.png", kHangingTilts},
    {"Plumtree_fruit.png", kHangingTilts},
    {"CitruslimonTree_fruit.png", kHangingTilts},
    {"Walnuttree_fruit.png", kHangingTilts},
    {"RaspberryTree_fruit.png", kHangingTilts},
    {"BlackberryTree_fruit.png", kHangingTilts},
};

// A picture without a row, or a place past the nine listed, stays as it is. Place 2 of the
// PitayaTree turns by 20 degrees.
void tilt(Node& fruit, std::string_view picture, int place) {
    const auto* row = std::ranges::find(kFruitTilts, picture, &FruitTilt::picture);
    if (row == std::end(kFruitTilts) || place >= std::ssize(row->degrees)) return;
    row->leans ? slant(fruit, row->degrees[place], 0) : fruit.setRotation(row->degrees[place]);
}

// The four numbers of "assetposinfo" that belong to the state; zeros for a state that "cacheinfo" lacks.
std::array<float, 4> offsetsOf(const QVBuildingDefault& tree, const std::string& treeState) {
    const std::vector<std::string> states = CommUtil::splitStr(tree.cacheinfo, ",");
    // With a "cacheinfo" of "1,2,Wither", state "2" has index 1 and starts at number 4. A state
    // not found gets the index past the end, here 3, so 12 equals 4 times 3 and the zeros are
    // returned.
    const int first = 4 * static_cast<int>(std::ranges::find(states, treeState) - states.begin());
    std::array<float, 4> offsets{};
    if (first == 4 * std::ssize(states)) return offsets;
    for (int i = 0; i < 4; ++i) offsets[i] = tree.assetposinfo.floatValue(first + i);
    return offsets;
}

}  // namespace

QVIsoFruit::QVIsoFruit() : m_treeRoot(Node::create()), m_fruitLayer(Node::create()), m_brandLayer(Node::create()) {
    setClassName("QVIsoFruit");
}

bool QVIsoFruit::init() {
    addChild(m_treeRoot);
    addChild(m_brandLayer);
    setSkinNode(Node::create());
    // The skin node moves under m_treeRoot with the fruit layer added after it, so swaying the
    // root carries both; the brand layer hangs beside the root and stays still.
    getSkinNode()->removeFromParent();
    m_treeRoot->addChild(getSkinNode());
    m_treeRoot->addChild(m_fruitLayer);
    return ClearableView::init();
}

QVFruit* QVIsoFruit::getTreeModle() const {
    return dynamic_cast<QVFruit*>(getModel());
}

void QVIsoFruit::initData(QVEntity* record) {
    // The building record is looked up by item id first, so that it is in place when the base
    // class takes over the record.
    record->buildingRecord = QVDatabaseDefault::shared()->buildingForKey(record->itemid);
    ClearableView::initData(record);
}

bool QVIsoFruit::isWithered() const {
    return getModel()->isWithered();
}

bool QVIsoFruit::isGrowing() const {
    const QVEntity::BuildingState state = getModel()->getBuildState();
    return state == QVEntity::BuildingState::Producing || state == QVEntity::BuildingState::ProducingPastHalf;
}

// Despite the name, this tells whether the fruit is ready to harvest.
bool QVIsoFruit::halfshow() const {
    return getModel()->isReadyToHarvest();
}

bool QVIsoFruit::asksForHelp() const {
    return isWithered() && getModel()->helped_state == HelpRequest::kAsked;
}

std::string QVIsoFruit::reviveTool() const {
    return getBuildingRecord()->specialuid.empty() ? "210001_relive" : "210001_relive_spe";
}

std::string QVIsoFruit::getTreeState() const {
    if (isWithered()) return kWither;
    // Ready fruit counts as one size more: treeStates() of 1 gives "2" once ready, or "2HALF" if
    // the half has passed, provided getMaxshowState() allows 2.
    const int size = std::min(getTreeModle()->treeStates() + (halfshow() ? 1 : 0), QVFruit::getMaxshowState());
    return std::to_string(size) + (getModel()->isProductingHalfPassed() ? "HALF" : "");
}

QVFruitNode::State QVIsoFruit::parseNodeFruitState(std::string_view treeState) {
    const auto* found = std::ranges::find(kLivingStates, treeState);
    return found == std::end(kLivingStates) ? QVFruitNode::State::None
                                            : static_cast<QVFruitNode::State>(found - kLivingStates + 1);
}

std::string QVIsoFruit::getCacheKey() const {
    // As addWitheredPicture() asks for this key, the second case serves a friend's withered tree
    // whose call for help has been answered.
    if (!isWithered() || (isOnFriendsFarm() && getModel()->helped_state == HelpRequest::kAnswered)) {
        return "fruit_wither_stage3";
    }
    for (const auto& [keyPart, picture] : kWitherPictures) {
        if (getBuildingRecord()->base_cache_key.find(keyPart) != std::string::npos) return picture;
    }
    return "AppleTree_Wither_SW";
}

void QVIsoFruit::initSkin() {
    if (!getBuildingRecord()) return;
    const std::string treeState = getTreeState();
    getTreeModle()->setTreeState();
    const auto [left, top, right, bottom] = offsetsOf(*getBuildingRecord(), treeState);
    // Set before readyToUpdateFarmPer(), because initFruit() places the fruit layer by it.
    m_treeOffset = {left, top};

    setPositionByModel();
    // refresh() comes through here again, so the last picture has to go first.
    getSkinNode()->removeAllChildren();
    treeState == kWither ? addWitheredPicture({right - left, top - bottom}) : addLivingPicture(treeState);
    readyToUpdateFarmPer();
    ClearableView::initSkin();
}

void QVIsoFruit::refresh() {
    initSkin();
}

void QVIsoFruit::addWitheredPicture(Point corner) {
    Sprite* picture = CommUtil::imageToSprite(getCacheKey() + ".png");
    // Without a picture the tree stays blank and keeps its former display size.
    if (!picture) return;
    picture->setAnchorPoint({0, 1});
    picture->setPosition(corner);
    setDisplayContentSize(picture, true);
    getSkinNode()->addChild(picture);
}

void QVIsoFruit::addLivingPicture(const std::string& treeState) {
    const QVBuildingDefault& tree = *getBuildingRecord();
    const Point middle = cellOffset(tree.grid.width / 2, tree.grid.height / 2);
    const float left = cellOffset(0, tree.grid.height / 2).x;
    const float right = cellOffset(tree.grid.width / 2, 0).x;

    const QVFruitNode::State state = parseNodeFruitState(treeState);
    // A grape vine past its first stage is placed at -90 instead of the usual -70.
    const bool isGrownVine = tree.base_cache_key == "GrapeTree" && state != QVFruitNode::State::Stage1;
    QVFruitNode* fruitNode = QVFruitNode::create();
    fruitNode->setState(tree.base_cache_key, state);
    fruitNode->setPosition(middle + Point{0, isGrownVine ? -90 : -70});
    getSkinNode()->addChild(fruitNode);

    const int sizeIndex = toInt(treeState) - 1;
    const Size size{tree.fruitWidth.floatValue(sizeIndex), tree.fruitHeight.floatValue(sizeIndex)};
    setDisplayContentRect({getPosition(), size});
    // Centers the box on the tile: with left at -100, right at 100 and a width of 260, the 60 left
    // over is split and the box starts at -130.
    setContentPositionOffset(left - (size.width - (right - left)) / 2, middle.y + size.height - 90, true);
}

void QVIsoFruit::readyToUpdateFarmPer() {
    halfshow() ? initFruit() : clearFruits();
    readyToUpdateBrand();
}

// "fruitposition" lists the places of one crop after those of the one before.
void QVIsoFruit::initFruit() {
    clearFruits();
    QVFruit& tree = *getTreeModle();
    const std::string picture = tree.buildingRecord->base_cache_key + "_fruit.png";
    // Slots count within one crop, places through the whole list. At treeStates() 3 the start is
    // entry 1 of getFruitProduceArray(); if that is 4, slot 1 is place 5 and its numbers are 10
    // and 11.
    const int firstPlace = tree.treeStates() >= 2 ? QVFruit::getFruitProduceArray()[tree.treeStates() - 2] : 0;
    const AttributeList& places = tree.getFruitpositionArray();
    for (const int slot : tree.fruitstringArray()) {
        Sprite* fruit = CommUtil::imageToSprite(picture);
        if (!fruit) continue;
        const int place = firstPlace + slot;
        fruit->setAnchorPoint({0, 1});
        // The list measures downward, so the second number is negated.
        fruit->setPosition(places.floatValue(2 * place), -places.floatValue(2 * place + 1));
        tilt(*fruit, picture, place);
        m_fruitLayer->addChild(fruit, 0, slot);
    }
    m_fruitLayer->setPosition(-m_treeOffset.x, m_treeOffset.y);
}

void QVIsoFruit::readyToUpdateBrand() {
    isWithered() ? initBrand() : clearBrand();
}

void QVIsoFruit::initBrand() {
    // Cleared first, since each redraw comes through here and signs would pile up.
    clearBrand();
    if (asksForHelp()) {
        m_brandLayer->addChild(HelpRequest::createSign(m_hornBlown ? HelpRequest::kHornTool : reviveTool(), {-15, 15}));
    } else if (getModel()->helped_state == HelpRequest::kAnswered && !isOnFriendsFarm()) {
        // Only on the player's own farm does the card appear, thanking the friend in helped_uid.
        m_brandLayer->addChild(HelpRequest::createThankCard(getModel()->helped_uid));
    }
}

void QVIsoFruit::onGameTick() {
    QVFruit* tree = getTreeModle();
    if (!tree) return;
    // The picture follows the state even off screen; the viewport test below spares only the
    // movement.
    if (tree->setTreeState()) refresh();
    if (!isInViewPort()) return;

    // A tree of size 1 without ripe fruit stands still, unless it is a friend's that asks for
    // help, which beckons.
    const bool isSapling = tree->treeStates() == 1 && !halfshow();
    if (isOnFriendsFarm() && asksForHelp()) {
        beckon(m_treeRoot);
    } else if (!isSapling) {
        sway(m_treeRoot);
    }
}

std::vector<std::string> QVIsoFruit::getStatusTips() {
    if (!getModel() || !isGrowing()) return {};
    return {localized(getBuildingRecord()->name)};
}

// Gives the tree's own building record, where a field gives the record of its crop.
const QVDBBaseDefault* QVIsoFruit::getCurProduct() {
    return getBuildingRecord();
}

int QVIsoFruit::getLeftTime() {
    QVFruit* tree = getTreeModle();
    // A time that has run out gives 0 rather than a negative number, and so does a missing tree.
    return tree
               ? std::max(0, secondsUntilEnd(tree->getPlantTime(), tree->millisToHarvest(), CommUtil::getCurrentTime()))
               : 0;
}

int QVIsoFruit::getTotalTime() {
    return getModel() ? getTreeModle()->millisToHarvest() : 0;
}

}  // namespace Tolvane
