/*
 * Runs the vow dialog: a drag from an input button puts an item into the first free slot, where it
 * waits in m_pending, and the vow button pays for all waiting items at once and hands them to the
 * map view. Display reads the well's record, while actions go through the view and are refused
 * once the farm has gone. A game tick keeps running wishes and the well's picture up to date. The
 * record, the cells and m_pending are tied together by the slot number.
 */
#include "View/Dlg/WishWell/WishWellVowPopup.h"

#include "Controller/CursorController.h"
#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/TimeUnits.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/WishWell/WishWellUpgradePopup.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Node/QVWorkshopNode.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

using Wish = QVEntity::ProducingInfo;

constexpr char kTickName[] = "WishWellVow";
constexpr char kHasDropped[] = "VowPopupFirstOpen";  // a user setting
constexpr int kSlots = QVWishWell::kWishSlots;
constexpr int kCellsPerRow = 2;

}  // namespace

WishWellVowPopup::WishWellVowPopup()
    : WishWellDialog("wishWellVowUI.ccbi", "WishWellVowPopup", PopupTag::kWishWellVow) {}

WishWellVowPopup::~WishWellVowPopup() = default;

void WishWellVowPopup::bind(LayoutBindings& layout) {
    layout.members("inputIcon", m_inputIcons, 0);
    layout.members("inputBtn", m_inputButtons, 0);
    layout.members("starIcon", m_stars, 0);
    layout.member("starInfo", m_starLabel);
    layout.member("updateBtn", m_upgradeButton);
    layout.member("vowBtn", m_vowButton);
    layout.member("Btn_title2", m_totalLabel);
    layout.member("cellLayer", m_cellHolder);
    layout.member("spineLayer", m_wellHolder);
    layout.member("tipLayer", m_tipLayer);
    layout.member("tipInfo", m_tipLabel);
    layout.button("onCloseBtnClick", this, &WishWellVowPopup::onCloseButtonClick);
    layout.button("onVowBtn", this, &WishWellVowPopup::onVowBtn);
    layout.button("onAskBtn", this, &WishWellVowPopup::onAskBtn);
}

// Starts afresh on each showing: items left pending from an earlier one are dropped. If the farm
// has gone, the dialog stays empty and asks for no ticks.
void WishWellVowPopup::onActive() {
    m_pending.clear();
    m_cells.clear();
    m_cellHolder->removeAllChildren();
    m_wellHolder->removeAllChildren();
    // The holder has just lost its children, so showWell() must make a new picture instead of
    // reusing the detached one.
    m_wellPicture.reset();
    if (!isWellOnMap()) return;

    // On the player's own farm one slot more than owned is shown, as the one for sale: with 2
    // owned, slots 0 and 1 are usable and slot 2 has a price. A friend's farm shows the owned ones
    // only.
    const int shownSlots = std::min(isOnFriendsFarm() ? m_well->grids : m_well->grids + 1, kSlots);
    for (int slot = 0; slot < shownSlots; ++slot) addCell(slot);
    showInputs();
    showStars();
    showPendingTotal();
    showTip();
    showWell();
    QVGameController::shared()->addGameTickQueue(kTickName, this);
}

void WishWellVowPopup::onGameTick() {
    for (WishWellVowCell* cell : m_cells) {
        // Pending cells must be left out. They have no wish in the record yet, so showWish() would
        // make them look empty while m_pending still held their item.
        if (cell->getState() == WishWellVowCell::State::Busy) showWish(*cell);
    }
    showWell();
}

void WishWellVowPopup::onClose() {
    QVGameController::shared()->removeGameTickQueue(kTickName);
    // Closing can interrupt a drag, whose cursor picture lies in another layer and would otherwise
    // stay there.
    endDrag();
}

void WishWellVowPopup::addCell(int slot) {
    WishWellVowCell* cell = m_cells.emplace_back(make<WishWellVowCell>(static_cast<Delegate&>(*this), slot));
    cell->setScale(0.8f);
    const int row = slot / kCellsPerRow;
    const int column = slot % kCellsPerRow;
    // Slots fill rows of two from the top: slot 3 is row 1, column 1, at (250, 90).
    cell->setPosition(190.f + 60 * column, 160.f - 70 * row);
    m_cellHolder->addChild(cell, 0, slot);  // a cell is found by its slot
    slot < m_well->grids ? showWish(*cell) : cell->showForSale(m_well->gridPointsDict->intValue(slot));
}

void WishWellVowPopup::showWish(WishWellVowCell& cell) {
    // The well ticks only while it is in sight, and a slot must be free before it looks so.
    if (isWellOnMap()) m_build->grantDueWishes();
    // Looked up after the grant, so that a wish just handed out is not shown as running.
    const Wish* wish = wishIn(cell.getSlot());
    if (!wish) return cell.showEmpty();
    cell.showBusy(toInt(wish->itemId), secondsUntil(wish->time, CommUtil::getCurrentTime()),
                  isOnFriendsFarm() ? std::nullopt : std::optional(getNeedMoney(*wish)));
}

void WishWellVowPopup::showInputs() {
    for (int input = 0; input < kInputs; ++input) {
        // An input without a list of items has its button hidden, which also keeps onTouchBegan()
        // from starting a drag there. Otherwise the list's first item gives the icon.
        const Array* wishable = m_well->wishingItemsDict->array(input);
        m_inputButtons[input]->setVisible(wishable != nullptr);
        if (wishable) showImage(m_inputIcons[input], iconOf(wishable->intValue(0)));
    }
}

void WishWellVowPopup::showStars() {
    m_upgradeButton->setVisible(m_well->level < QVIsoWishingWell::kMostStars && !isOnFriendsFarm());
    for (int star = 0; Sprite * icon : m_stars)
        showImage(icon, star++ < m_well->level ? "upgradeStar_full.png" : "upgradeStar_empty.png");
    // The division is done in floats to keep part hours: 5400 seconds give 1.5.
    m_starLabel->setString(localized(
        "WishingDesc2", CommUtil::float2String(static_cast<float>(m_build->getItemWishTime()) / kSecondsPerHour)));
}

void WishWellVowPopup::showTip() {
    // The dragging lesson is shown until the first successful drop, which sets the user setting.
    // After that the layer stays only while there are slots left to buy.
    const bool teaches = !isOnFriendsFarm() && QVStaticData::shared()->getInt(kHasDropped) == 0;
    m_tipLayer->setVisible(teaches || m_well->grids < kSlots);
    m_tipLabel->setString(localized(teaches ? "WishingDesc3" : "WishWellOpen"));
}

void WishWellVowPopup::showWell() {
    using Pose = QVWorkshopNode::State;
    const Pose pose = m_well->producingList.empty() ? Pose::WishPoolClose : Pose::WishPoolWorking;
    if (!m_wellPicture) {
        m_wellPicture = QVWorkshopNode::create();
        BoardUtil::put(*m_wellHolder, m_wellPicture.get(), {500, 200});
    }
    // This runs on every tick, so the pose is set only when it differs from the current one.
    if (m_wellPicture->getState() != pose) m_wellPicture->setState(m_well->buildingRecord->name, pose, true);
}

void WishWellVowPopup::showPendingTotal() {
    m_totalLabel->setString(std::to_string(pendingCoins()));
    m_vowButton->setEnabled(!m_pending.empty());
}

bool WishWellVowPopup::onTouchBegan(Touch* touch) {
    if (isOnFriendsFarm() || !isWellOnMap()) return true;
    // The loop does nothing while a drag is under way, so a second finger can neither replace the
    // item nor take over m_dragFinger.
    for (int input = 0; input < kInputs && m_draggedInput == kNoInput; ++input) {
        if (!m_inputButtons[input]->isVisible() || !CommUtil::isTouchInside(m_inputButtons[input], touch)) continue;
        m_dragFinger = touch->getId();
        onInputBtn(input);
    }
    return true;
}

void WishWellVowPopup::onInputBtn(int input) {
    const auto& items = m_well->buildingRecord->input_id;
    // The button's number is used as an index into the building's inputs; without an entry there,
    // no drag starts.
    if (input >= items.count()) return;
    m_draggedInput = input;
    m_draggedItem = items.intValue(input);
    m_inputIcons[input]->setVisible(false);

    Node* cursor = BoardUtil::picture(iconOf(m_draggedItem));
    UIUtil::addChildToLayer(ContainerTag::kCursorLayer, cursor, ContainerTag::kCursor);
    CursorController::shared()->setCurrentCursor(cursor);
    // There has been no move yet, so the cursor starts where the hidden icon was.
    CursorController::shared()->updateCursor(
        m_inputIcons[input]->getParent()->convertToWorldSpace(m_inputIcons[input]->getPosition()));
}

void WishWellVowPopup::onTouchMoved(Touch* touch) {
    if (m_draggedInput == kNoInput || touch->getId() != m_dragFinger) return;
    CursorController::shared()->updateCursor(touch->getLocation());
    // The preview appears in the cell where a drop would land, and 0 clears it when the finger
    // leaves the zone.
    if (WishWellVowCell* cell = firstFreeCell()) cell->preview(isInDropZone(*touch) ? m_draggedItem : 0);
}

void WishWellVowPopup::onTouchEnded(Touch* touch) {
    if (m_draggedInput == kNoInput || touch->getId() != m_dragFinger) return;
    WishWellVowCell* cell = firstFreeCell();
    // The drag ends whether or not the drop counts. It resets only m_draggedInput, so
    // m_draggedItem can still be used below.
    endDrag();
    if (!cell || !isInDropZone(*touch) || !isWellOnMap()) return;
    cell->updateCell(m_draggedItem, m_build->getItemWishTime());
    m_pending[cell->getSlot()] = m_draggedItem;
    showPendingTotal();
    QVStaticData::shared()->setInt(kHasDropped, 1);
    if (m_well->grids <= 2) showTip();
}

void WishWellVowPopup::onTouchCancelled(Touch* touch) {
    if (touch->getId() == m_dragFinger) endDrag();
}

// Does nothing without a drag, so onClose() and a late cancel may call it freely.
void WishWellVowPopup::endDrag() {
    if (m_draggedInput == kNoInput) return;
    m_inputIcons[std::exchange(m_draggedInput, kNoInput)]->setVisible(true);
    CursorController::shared()->removeCursor();
    if (WishWellVowCell* cell = firstFreeCell()) cell->preview(0);
}

bool WishWellVowPopup::isInDropZone(const Touch& touch) const {
    // The zone is measured in the space of the cell holder's parent: x from 360 to 620 and y from
    // 180 to 440.
    return Rect{360, 180, 260, 260}.contains(m_cellHolder->getParent()->convertToNodeSpace(touch.getLocation()));
}

WishWellVowCell* WishWellVowPopup::firstFreeCell() const {
    // Cells are added in slot order, so this finds the lowest free slot. Slots for sale, pending
    // or busy do not count.
    const auto found = std::ranges::find_if(m_cells, [](const WishWellVowCell* cell) { return cell->canUse(); });
    return found == m_cells.end() ? nullptr : found->get();
}

void WishWellVowPopup::doBuyGridAct(WishWellVowCell& cell) {
    const int price = m_well->gridPointsDict->intValue(cell.getSlot());
    if (!isWellOnMap() || !payCashOrRecharge(price)) return;
    cell.showEmpty();
    m_build->dobuyGridAct(price);
    // Relies on the grid count already including the slot just bought. If slot 2 was bought and
    // the count is now 3, slot 3 is added, for sale.
    if (m_well->grids < kSlots) addCell(m_well->grids);
}

void WishWellVowPopup::speedUp(WishWellVowCell& cell) {
    const Wish* wish = wishIn(cell.getSlot());
    if (!wish || !isWellOnMap()) return;
    // Taken while the wish is still in the record; afterwards the pointer is not used again.
    const int price = getNeedMoney(*wish);
    if (!activePlayer()->playerPointIsEnough(price)) return RechargeLayer::shared()->setShowCash()->open();
    cell.showEmpty();
    m_build->doSpeedAct(cell.getSlot(), price);
}

void WishWellVowPopup::updateWishItemDic(WishWellVowCell& cell) {
    cell.showEmpty();
    // The cell and m_pending must change together, or the total would still charge for an item no
    // longer shown.
    m_pending.erase(cell.getSlot());
    showPendingTotal();
}

void WishWellVowPopup::onVowBtn() {
    if (!isWellOnMap()) return;
    // Checked before the payment, so a full well costs nothing and the pending items stay.
    if (m_build->isRipeFull()) {
        QVShowScrollingText::showKey("workshopRipeFull");
        return;
    }
    const int coins = pendingCoins();
    if (!payCoinsOrRecharge(coins)) return;
    // Hands the items over and leaves m_pending empty, so the same ones cannot be vowed for twice.
    m_build->addToWishAct(std::exchange(m_pending, {}), coins);
    close();
}

void WishWellVowPopup::onAskBtn() {
    if (isWellOnMap()) WishWellUpgradePopup::shared()->setBuild(m_build)->open();
}

const Wish* WishWellVowPopup::wishIn(int slot) const {
    // Wishes are matched by their slot number, not by their place in the list, which need not hold
    // one for each slot.
    const auto found = std::ranges::find(m_well->producingList, slot, &Wish::index);
    return found == m_well->producingList.end() ? nullptr : &*found;
}

// One cash for each started span of cdTime seconds: with 600 per cash, 1500 seconds left cost 2 +
// 1 = 3. A wish that is due costs 0, and the lower bound of 1 avoids a division by zero.
int WishWellVowPopup::getNeedMoney(const Wish& wish) const {
    const int secondsPerCash = std::max(toInt(m_well->cdTime), 1);
    const int secondsLeft = std::max(secondsUntil(wish.time, CommUtil::getCurrentTime()), 0);
    return secondsLeft / secondsPerCash + (secondsLeft % secondsPerCash > 0 ? 1 : 0);
}

int WishWellVowPopup::pendingCoins() const {
    int coins = 0;
    // The cost comes from the map view, so without it the total is 0.
    for (const auto& [slot, itemId] : m_pending) coins += isWellOnMap() ? m_build->getItemCostCoin(itemId) : 0;
    return coins;
}

}  // namespace Tolvane
