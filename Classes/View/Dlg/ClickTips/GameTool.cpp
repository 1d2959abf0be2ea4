/*
 * Builds the node that follows the finger while a tool is dragged, and keeps its information panel
 * inside the window. makeCursor() picks a bare picture, a picture with a count badge or a picture
 * with a recipe panel; the last two give way to a locked panel when the player's level is too low.
 * Building a panel also stores m_panelReach, which adjustInfoNodePosition() uses as its distance
 * from the finger, so the panel has to be built before it is moved. showCount() rewrites the badge
 * through the label that createCountInfoNode() kept.
 */
#include "View/Dlg/ClickTips/GameTool.h"

#include "Controller/CursorController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/QVWorkshop.h"
#include "Scene/Director.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/DialogKit.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Palette.h"

namespace Tolvane {
namespace {

using BoardUtil::gameLabel;
using BoardUtil::picture;
using BoardUtil::put;

constexpr int kBadgeTag = 1;
constexpr int kBadgeZOrder = 1;  // above the tool's picture
constexpr int kCountLabelTag = 2;
constexpr float kFontSize = 20;
constexpr float kPanelScale = 0.9f;
constexpr float kPanelGap = 10;
constexpr float kInputScale = 0.76f;
constexpr float kInputTextGap = 15;

// Where a panel can stand, in units of its reach.
constexpr Point kAbove{0, 1}, kBelow{0, -1}, kLeft{-1, 0}, kRight{1, 0};
constexpr Point kUpLeft{-1, 1}, kUpRight{1, 1}, kDownLeft{-1, -1}, kDownRight{1, -1};

// As shares of the recipe panel's size.
constexpr Point kInputPlaces[] = {{1 / 8.0, 2 / 3.0}, {1 / 8.0, 1 / 3.0}, {5 / 8.0, 2 / 3.0}, {5 / 8.0, 1 / 3.0}};

// Kinds that no view offers at present.
constexpr ToolKind kOwnPicture{10};  // the cursor is the picture that the record names
constexpr ToolKind kKindsWithoutCursor[] = {ToolKind{12}, ToolKind{16}};

// The upper bound depends on the order of the ToolKind enumerators: a kind placed after
// FeedZooAnimal gets no cursor until this test changes.
bool hasCursor(ToolKind kind) {
    return !isPressOnly(kind) && kind <= ToolKind::FeedZooAnimal && std::ranges::count(kKindsWithoutCursor, kind) == 0;
}

Point placeOn(const Node& panel, Point share) {
    return {panel.getContentSize().width * share.x, panel.getContentSize().height * share.y};
}

Label* paperLabel(const std::string& text, Color3 color = kInk) {
    Label* label = Label::create(text, "CCBackBeatRegular.ttf", kFontSize);
    label->setColor(color);
    return label;
}

// The material's picture, then "held / needed".
void addInput(Node& panel, AttributeList::Pair input, Point position) {
    Node* icon = put(panel, picture(iconOf(input.id)), position);
    icon->setScale(kInputScale);
    const int held = gameSession()->getItemCountInPackageById(input.id);
    Label* count = paperLabel(std::to_string(held), held < input.count ? colors::kRed : kInk);
    put(panel, count, position + Point{0.3f * icon->getContentSize().width + kInputTextGap, 0}, 1);
    // Measured from the held count's centre and half its width, so a longer number pushes the
    // needed amount further right.
    put(panel, paperLabel(" / " + std::to_string(input.count)),
        count->getPosition() + Point{count->getContentSize().width / 2 + kInputTextGap, 0}, 1);
}

// The stars count, but not the merchants' buff.
std::string productionTime(const QVItemDefault& product) {
    const std::vector<QVEntity*> makers = activePlayer()->getBuildingByItemId(std::to_string(product.map_item_id));
    const auto* workshop = makers.empty() ? nullptr : dynamic_cast<const QVWorkshop*>(makers.front());
    const float rate = workshop ? workshop->starRate() : 1;
    // Whole minutes, with the rest cut off: 9000 seconds at a rate of 0.5 are 4500 seconds, so 75
    // minutes, shown as 1 hour and 15 minutes. Less than one minute gives an empty text.
    const int minutes = static_cast<int>(static_cast<float>(product.second_to_output) * rate) / 60;
    std::string text;
    if (minutes >= 60) text += std::to_string(minutes / 60) + localized("timeHour");
    if (minutes % 60 > 0) text += std::to_string(minutes % 60) + localized("timeMinute");
    return text;
}

}  // namespace

GameTool* GameTool::create(QVIsoEntity* entity, const QVItemDefault* item, ToolKind kind) {
    return make<GameTool>(entity, item, kind);
}

GameTool* GameTool::current() {
    return CursorController::shared()->getCurrentTool();
}

GameTool::GameTool(QVIsoEntity* entity, const QVItemDefault* item, ToolKind kind)
    : m_entity(entity), m_item(item), m_kind(kind) {}

GameTool::~GameTool() = default;

bool GameTool::isUnlocked() const {
    return m_item && m_item->unlock_level <= activePlayer()->level;
}

Node* GameTool::makeCursor(std::string_view kindText, const std::string& recordName, const std::string& toolId,
                           int count, ToolKind kind) {
    if (!hasCursor(kind)) return nullptr;
    if (kind == kOwnPicture) return picture(recordName);
    if (!isStockItem(kind)) return createPictureNode(toolId);
    return ClickTips::takesRecipes(kindText, recordName) ? createMakeInfoNode(toolId)
                                                         : createCountInfoNode(toolId, count);
}

Node* GameTool::createPictureNode(const std::string& toolId) {
    m_pictureName = toolId + ".png";
    Node* cursor = Node::create();
    // The picture has to be the first child: createCountInfoNode() and createMakeInfoNode() read
    // its size through getChildren()[0].
    cursor->addChild(picture(m_pictureName));
    return cursor;
}

// Makes the item the tool's own, if it has none yet.
bool GameTool::isLocked(const std::string& itemId) {
    if (!m_item) m_item = QVDatabaseDefault::shared()->itemForKey(itemId);
    // An id without a record leaves m_item null and counts as not locked, so the callers go on to
    // draw the picture.
    return m_item && !isUnlocked();
}

Node* GameTool::createCountBadge(int count) {
    Node* badge = picture("numBg.png");
    put(*badge, gameLabel(std::to_string(count), kFontSize), badge->getContentSize().center(), 2, kCountLabelTag);
    badge->setZOrder(kBadgeZOrder);
    badge->setTag(kBadgeTag);
    return badge;
}

Node* GameTool::createCountInfoNode(const std::string& itemId, int count) {
    if (isLocked(itemId)) return makeUnlockedPanel();
    Node* cursor = createPictureNode(itemId);
    Node* badge = createCountBadge(count);
    badge->setPosition(0, cursor->getChildren()[0]->getContentSize().height * 2 / 3);
    cursor->addChild(badge);
    // Set on this path alone, so showCount() does nothing for a locked panel, a recipe or a bare
    // picture.
    m_countLabel = badge->getChildByTag<Label>(kCountLabelTag);
    return cursor;
}

void GameTool::showCount(int count) {
    if (m_countLabel) m_countLabel->setString(std::to_string(count));
}

Node* GameTool::createMakeInfoNode(const std::string& productId) {
    if (isLocked(productId)) return makeUnlockedPanel();
    Node* cursor = createPictureNode(productId);
    if (!m_item) return cursor;

    Node* panel = picture("makeInfoBg.png");
    panel->setScale(kPanelScale);
    // Far enough to leave most of the product in sight.
    const Size product = cursor->getChildren()[0]->getContentSize();
    const Size paper = panel->getContentSize();
    // A third of each size plus the gap: a product 90 wide and paper 240 wide give 30 + 80 + 10 =
    // 120 to the side. The paper counts at its unscaled size, though it is drawn at kPanelScale.
    m_panelReach = {product.width / 3 + paper.width / 3 + kPanelGap, product.height / 3 + paper.height / 3 + kPanelGap};
    put(*cursor, panel, {0, m_panelReach.y}, 1, kRecipePanelTag);

    const std::string title = localized(m_item->name) + " X " + std::to_string(m_item->make_num_onetime);
    put(*panel, gameLabel(title, kFontSize), placeOn(*panel, {0.5, 11 / 12.0}), 2);
    put(*panel, gameLabel(productionTime(*m_item), kFontSize), placeOn(*panel, {0.5, 1 / 12.0}), 2);
    const std::vector<AttributeList::Pair> inputs = m_item->input_id.pairs();
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        // There are four places; the test keeps the index inside the array, and further inputs go
        // to the panel's origin.
        addInput(*panel, inputs[index],
                 index < std::size(kInputPlaces) ? placeOn(*panel, kInputPlaces[index]) : Point{});
    }
    return cursor;
}

// Despite the name, this is the panel for an item that is still locked, with the level that opens
// it. Without a record the cursor is an empty node.
Node* GameTool::makeUnlockedPanel() {
    Node* cursor = Node::create();
    if (!m_item) return cursor;
    Node* panel = picture("lockPanel.png");
    const auto [width, height] = panel->getContentSize();
    m_panelReach = {width + kPanelGap, height + kPanelGap};
    put(*cursor, panel, {0, m_panelReach.y}, 0, kLockedPanelTag);
    put(*panel, gameLabel(localized(m_item->name), 25), {width / 2, height - 50});
    put(*panel, paperLabel(localized("unLockatlevel", m_item->unlock_level)), {width / 2, 25});
    return cursor;
}

// Tries one place after another and measures the panel in the window after each move, as the
// result depends on where the cursor is. A panel that fits above the finger stays there.
void GameTool::adjustInfoNodePosition(Node* panel) const {
    if (!panel) return;
    const Size window = Director::shared()->getWinSize();
    Rect box;
    // The box belongs to the last place tried, so each test below has to follow its move.
    const auto moveTo = [&](Point side) {
        panel->setPosition(side.x * m_panelReach.x, side.y * m_panelReach.y);
        box = panel->worldBoundingBox();
    };
    const auto outAtTop = [&] { return box.maxY() > window.height; };
    const auto outAtLeft = [&] { return box.minX() < 0; };
    const auto outAtRight = [&] { return box.maxX() > window.width; };
    const auto moveBeside = [&](Point side, Point lower, Point higher) {
        moveTo(side);
        if (outAtTop()) return moveTo(lower);
        if (box.minY() < 0) moveTo(higher);
    };

    moveTo(kAbove);
    if (outAtTop()) {
        // Beside the finger the panel stands lower by the whole upward reach, which may be enough.
        // If it still leaves the window at the top, it goes below, and from there to a lower
        // corner when a side is cut off.
        moveTo(kLeft);
        if (outAtLeft()) moveTo(kRight);
        if (!outAtTop()) return;
        moveTo(kBelow);
        if (outAtLeft()) return moveTo(kDownRight);
        if (outAtRight()) moveTo(kDownLeft);
    } else if (outAtLeft()) {
        // The height was fine above the finger, but moving to the side lowers the panel, so the
        // bottom edge has to be tested as well as the top.
        moveBeside(kRight, kDownRight, kUpRight);
    } else if (outAtRight()) {
        moveBeside(kLeft, kDownLeft, kUpLeft);
    }
}

}  // namespace Tolvane
