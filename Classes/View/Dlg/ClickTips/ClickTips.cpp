/*
 * Opens and closes the tool board of a map object, and works out what kind of object it is and
 * which tools it offers. The show methods store the entity and the mode and then open the board;
 * showPopup reads the kind, takes the tools, builds the buttons, queue, stars and timer bar, and
 * places the board last. Both ways of closing go through releaseParts, but close also posts a
 * notification. The kind and record name that readEntityKind stores are shared state: the
 * questions from isFarm to isPasture answer from them, not from the entity, so they hold for the
 * object of the last showPopup.
 */
#include "View/Dlg/ClickTips/ClickTips.h"

#include <algorithm>

#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Tutorial/QVTANewManager.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVGlobalData.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// Stands in m_kindText for a zoo animal instead of its record's type, and isNewAnimal compares
// against it.
constexpr char kZooAnimalKind[] = "QVIsoNewAnimal";
constexpr float kWideScreenRatio = 1.7677778f;  // a little under 16:9
// After the UI layer, which must see the touch too in order to follow the drag.
constexpr int kToolTouchPriority = 32;

// The first record that is set wins, and the building record is the fallback. The result can be
// null, which readEntityKind turns into empty strings.
const QVDBBaseDefault* staticRecordOf(const QVEntity& model) {
    if (const auto* pet = dynamic_cast<const QVPet*>(&model)) return pet->animalRecord;
    if (model.garbageRecord) return model.garbageRecord;
    if (model.activityGarbageRecord) return model.activityGarbageRecord;
    return model.buildingRecord;
}

// Tools that are no items keep their places.
void sortByUnlockLevel(std::vector<ActionTool>& tools) {
    const auto recordOf = [](const ActionTool& tool) { return QVDatabaseDefault::shared()->itemForKey(tool.id); };
    // Searching from the back stops at the last tool without an item record, and base() points
    // just behind it. For [item, hand, item, item] the sort therefore covers the last two, and the
    // item before the hand stays put. Each tool in that range has a record, which the projection
    // below relies on when it reads unlock_level.
    const auto lastItems = std::find_if_not(tools.rbegin(), tools.rend(), recordOf).base();
    std::ranges::stable_sort(lastItems, tools.end(), {},
                             [&](const auto& tool) { return recordOf(tool)->unlock_level; });
}

bool isPressable(const ControlButton* button, const Touch* touch) {
    return button && button->isEnabled() && button->isVisibleInTree() && CommUtil::isTouchInside(button, touch);
}

}  // namespace

ClickTips::ClickTips() : SharedDialog("ClickTipBoard.ccbi", "ClickTips", PopupTag::kToolMenu) {
    setModal(false);
    setCloseOnKeyBackPressed(false);
    setAllowCleanOnClose(false);
    if (QVGlobalData::shared()->config.miniUI) {
        // The object's place on the board moves from (400, 310) to (198, 130). placeBesideEntity
        // subtracts it from the object's position, and the timer bar is placed from it too.
        m_marginwidth = 198;
        m_marginheight = 130;
    }
}

ClickTips::~ClickTips() = default;

void ClickTips::bind(LayoutBindings& layout) {
    layout.members("tipMenu", m_rows);
    // The row for three tools uses the stem "tipButton3_" with the numbers 1 to 3, so its second
    // button lands in m_rowButtons[2][1]. Slots beyond a row's size stay null and must not be
    // touched.
    for (int size = 1; size <= kToolsPerPage; ++size) {
        const std::string stem = "tipButton" + std::to_string(size) + "_";
        for (int slot = 0; slot < size; ++slot) layout.member(stem, slot + 1, m_rowButtons[size - 1][slot]);
    }
    // The first cell has no number in the layout, so the numbered ones start at 1 and match their
    // index in m_cells.
    layout.member("cell", m_cells[0]);
    layout.member("cellTTF", m_cellLabels[0]);
    for (int index = 1; index < kMostCells; ++index) {
        layout.member("cell", index, m_cells[index]);
        layout.member("cellTTF", index, m_cellLabels[index]);
    }
    layout.member("refreshBtn", m_pageButton);
    layout.member("Wait", m_waitLabel);
    layout.member("buyCellButtonNode", m_buyCellNode);
    layout.member("buyCellButton", m_buyCellButton);
    layout.member("buyCellSpr", m_buyCellIcon);
    layout.member("buyCellTTF", m_buyCellPrice);
    layout.member("upgradeInfoLayer", m_upgradeInfoLayer);
    layout.members("levelstar", m_stars);
    layout.button("onRefreshBtnClick", this, &ClickTips::onRefreshBtnClick);
    layout.button("onbuyCellButtonClick", this, &ClickTips::onbuyCellButtonClick);
    layout.button("onUpgradeInfoClick", this, &ClickTips::onUpgradeInfoClick);
}

void ClickTips::initialize() {
    for (int size = 1; size <= kToolsPerPage; ++size) {
        for (int slot = 0; slot < size; ++slot) {
            ControlButton& button = *m_rowButtons[size - 1][slot];
            // toolOf adds this tag to the start of the page to find the button's tool.
            button.setTag(slot);
            button.setTouchPriority(kToolTouchPriority);
            button.setTakesTouchesOnPictures(true);  // its count badge and order nail stand half off its disc
            button.addHandler(this, &ClickTips::onToolPressed, ControlEvent::TouchDown);
        }
    }
    getNode()->setAnchorPoint({});
    m_buyCellButton->setScale(0.8f);
    m_buyCellIcon->setScale(0.4f);

    // A wide screen is low for its width, so the queue moves up towards the building.
    const Size screen = Director::shared()->getWinSize();
    // 1920 by 1080 gives 1.778 and counts as wide; 1024 by 768 gives 1.333 and does not.
    m_isWideScreen = screen.width / screen.height >= kWideScreenRatio;
    if (!m_isWideScreen) return;
    // With a five-button row 1600 wide, third is 100 and the shift is about (178, 200).
    const float third = 0.1875f * m_rows.back()->boundingBox().size.width / 3;
    m_wideScreenShift = {third / 9 * 16, 2 * third};
    // The shift is added to the current positions, so this may run just once per layout. The cell
    // for sale needs no shift of its own, since _showWorkCell places it from its cell.
    for (Node* cell : m_cells) cell->setPosition(cell->getPosition() + m_wideScreenShift);
    m_waitLabel->setPosition(m_waitLabel->getPosition() + m_wideScreenShift);
}

// Opening and closing

void ClickTips::show(QVIsoEntity* entity, int) {
    if (gameSession()->useGuide1) {
        QVTANewManager::shared()->removeArrow();
        // doOnGameTick skips a state equal to this id, so clearing it lets the same highlight
        // start again on the new board.
        m_highlightId.clear();
    }
    openFor(entity, Mode::Normal);
}

void ClickTips::showRotate(QVIsoEntity* entity, const std::vector<ActionTool>& tools) {
    // showPopup leaves m_tools alone in Rotate mode, so they must be set before opening. An offer
    // left from the previous object would otherwise grey a tool with the same id.
    m_tools = tools;
    m_offerId.clear();
    openFor(entity, Mode::Rotate);
}

void ClickTips::showMonkeyTip(QVIsoEntity* entity) {
    openFor(entity, Mode::Monkey);
}

void ClickTips::openFor(QVIsoEntity* entity, Mode mode) {
    m_entity = entity;
    m_mode = mode;
    open();
}

// The order matters: the tools and the nails on their icons depend on the kind, and updatePosition
// measures the row, cells and bar, so it comes after all of them.
void ClickTips::showPopup() {
    if (!m_entity) return close();  // it has left the map while the menu waited for its turn
    closeStatusBar();
    readEntityKind();
    if (m_mode != Mode::Rotate) takeToolsOfEntity();
    SharedDialog::showPopup();
    if (!getNode()) return;

    buildButtons();
    _showWorkCell();
    _configLevelStar();
    if (m_mode == Mode::Normal) _configStatusBar();
    updatePosition(true);
}

void ClickTips::close() {
    m_closesOnDrag = false;
    // Without a container there is nothing to take down and no notification goes out, but a
    // pending close on drag is cancelled all the same.
    if (!getParentContainer()) return;
    releaseParts();
    NotifyUtil::shared()->postNotification(Notification::kTipClose);
    SharedDialog::close();
}

void ClickTips::resetconfigActionTool() {
    releaseParts();
    SharedDialog::close();
}

// Once m_draggedButton is gone, a drag that outlives the board ends in showClickButton without a
// button to bring back. The entity is kept, so doToolUpAction can still drop the tool on it.
void ClickTips::releaseParts() {
    stopEffectButton();
    closeStatusBar();
    m_buttons.clear();
    m_draggedButton.reset();
}

void ClickTips::onEnter() {
    SharedDialog::onEnter();
    m_isShown = true;
    QVGlobalData::shared()->touchOnToolMenu = false;
    QVGlobalData::shared()->tipButtonClicked = false;
}

void ClickTips::onExit() {
    SharedDialog::onExit();
    m_isShown = false;
}

// The entity

void ClickTips::readEntityKind() {
    // A zoo animal's model comes from getNewAnimal, any other from getModel.
    const auto* animal = dynamic_cast<QVIsoNewAnimal*>(getIsoEntity());
    const QVEntity* model = animal ? animal->getNewAnimal() : m_entity->getModel();
    const QVDBBaseDefault* record = model ? staticRecordOf(*model) : nullptr;
    m_recordName = record ? record->name : "";
    // Monkey mode outranks the object's own type, so none of the kind questions is answered by
    // what the monkey's record says.
    m_kindText = m_mode == Mode::Monkey ? "monkey" : animal ? kZooAnimalKind : record ? record->type : "";
}

// Locked tools are added after the sort, so they stay behind the usable ones whatever their level.
// The last of them becomes the offer, which _menuDragIconMake draws without badge or arrow.
void ClickTips::takeToolsOfEntity() {
    auto [usable, locked] = m_entity->currentActionTools();
    m_tools = std::move(usable);
    sortByUnlockLevel(m_tools);
    m_tools.insert(m_tools.end(), locked.begin(), locked.end());
    m_offerId = locked.empty() ? "" : locked.back().id;
}

// One such tool changes the whole board: onToolPressed then acts at the press instead of starting
// a drag, and doToolUpAction takes no drop for a workshop.
bool ClickTips::hasMoveModeTools() const {
    return m_mode == Mode::Rotate || std::ranges::any_of(m_tools, [](const ActionTool& tool) {
               return tool.kind == ToolKind::Rotate || tool.kind == ToolKind::Store;
           });
}

void ClickTips::setIsoEntity(QVIsoEntity* entity) {
    m_entity = entity;
}

void ClickTips::setIsoHighLight(bool on) {
    // The entity is held weakly and may be gone by the time a drag ends.
    if (m_entity) m_entity->setIsHighLight(on);
}

bool ClickTips::isFarm() const {
    return m_kindText == ItemType::kFarmland;
}

bool ClickTips::isNewAnimal() const {
    return m_kindText == kZooAnimalKind;
}

bool ClickTips::isNewAnimalHouse() const {
    return m_kindText == ItemType::kZoo;
}

bool ClickTips::isPetHouse() const {
    return m_kindText == ItemType::kPetHouse;
}

bool ClickTips::isWorkshop() const {
    return takesRecipes(m_kindText, m_recordName);
}

bool ClickTips::isPasture() const {
    return m_kindText == ItemType::kPasture;
}

bool ClickTips::takesRecipes(std::string_view kindText, std::string_view recordName) {
    return kindText == ItemType::kWorkshop && recordName != "Train" && recordName != "Ore";
}

// Hit tests

bool ClickTips::isTouchInBtn(Touch* touch) const {
    // A board that is not attached to a parent takes no touches, even if its buttons still exist.
    if (!getNode() || !getNode()->getParent()) return false;
    return isTouchInSpeedButon(touch) || isTouchInRefreshBtn(touch) || isTouchInBuyCell(touch) ||
           isTouchInTipButtons(touch);
}

bool ClickTips::isTouchInTipButtons(Touch* touch) const {
    return std::ranges::any_of(m_buttons, [touch](const ControlButton* button) { return isPressable(button, touch); });
}

bool ClickTips::isTouchInRefreshBtn(Touch* touch) const {
    return isPressable(m_pageButton, touch);
}

bool ClickTips::isTouchInBuyCell(Touch* touch) const {
    return isPressable(m_buyCellButton, touch);
}

bool ClickTips::isTouchInSpeedButon(Touch* touch) const {
    return m_bar && m_bar->isTouchInSpeedButton(touch);
}

}  // namespace Tolvane
