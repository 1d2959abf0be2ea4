/*
 * Runs a building that is opened once, takes wishes paid in coins into numbered slots and hands
 * out the results one tap at a time. A wish moves from the model's producingList to its
 * finishedList, by time in grantDueWishes or by cash in doSpeedAct, and leaves in checkCollect.
 * The lists change at once on the client, while commands tell the server of opening, wishing,
 * speeding up and collecting; only the replies to opening and wishing are read back into the
 * model. The picture and the shelf are redrawn from these lists, so they must be refreshed after a
 * wish moves.
 */
#include "View/Iso/QVIsoWishingWell.h"

#include <array>

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/Reward.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/WishWell/WishWellUnlockPopup.h"
#include "View/Dlg/WishWell/WishWellVowPopup.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVConstructCompleteAnimation.h"
#include "View/Node/QVPetNode.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Node/QVWorkshopNode.h"

namespace Tolvane {

namespace {

using Pose = QVWorkshopNode::State;
using Wish = QVEntity::ProducingInfo;

constexpr GridPoint kPlace{-20, 15};
constexpr int kOpeningLevel = 19;
constexpr int kFullShelf = 12;
constexpr int kArrowTag = 100;
constexpr char kWellTapped[] = "firstClickWishWell";  // a user setting

// The columns of a wishable item.
enum Column { kItem, kCount, kCoins };

QVNetCommand* command(std::string_view action) {
    return QVNetCommand::create(Command::kWishingWell)->add("action", action);
}

}  // namespace

void QVIsoWishingWell::initData(QVEntity* record) {
    // The place is written into the record before the parent sees it, so whatever position the
    // record came with is replaced.
    record->iso_x = kPlace.x;
    record->iso_y = kPlace.y;
    QVIsoWorkshop::initData(record);
    record->setState();
    NotifyUtil::shared()->addObserver(this, &QVIsoWishingWell::addArrow, Notification::kAddArrow);
}

void QVIsoWishingWell::initSkin() {
    if (!getModel() || !checkRes()) return;
    removeAllChildren();
    // The old node has just been removed with the children. A closed well creates no new one, and
    // onGameTick and playBuildAnimation take the null as a sign to do nothing.
    m_workshopNode.reset();
    setPositionByModel();
    getModel()->level > 0 ? showOpenWell() : showClosedWell();
    createShelf({getBuildingRecord()->ripeX, -getBuildingRecord()->ripeY - 80});
    setHarvestProduct();
    addArrow();
    QVIsoEntity::initSkin();  // NOLINT(bugprone-parent-virtual-call): this picture replaces the parent's
}

void QVIsoWishingWell::showOpenWell() {
    const QVBuildingDefault& record = *getBuildingRecord();
    m_workshopNode = QVWorkshopNode::create();
    m_workshopNode->setPosition(bottomCorner());
    setSkinNode(m_workshopNode);
    playBuildAnimation();

    const float left = cellOffset(0, record.grid.height).x + 16;
    const float right = cellOffset(record.grid.width, 0).x - 16;
    setDisplayBox({left, bottomCorner().y + record.height}, {right - left, record.height});

    QVPetNode* unicorn = QVPetNode::create();
    unicorn->setState("", "Unicorn", QVPetNode::State::Idle, true);
    BoardUtil::put(*this, unicorn, {-200, -350});
}

void QVIsoWishingWell::showClosedWell() {
    constexpr Point kTopLeft{-202.6f, 70};
    // Anchored at its top left corner, so that the picture and its display box can share the same
    // point.
    Node* site = BoardUtil::picture(std::string(kSitePicture) + ".png");
    site->setAnchorPoint({0, 1});
    site->setPosition(kTopLeft);
    setSkinNode(site);
    setDisplayBox(kTopLeft, site->getContentSize());
}

void QVIsoWishingWell::addArrow() {
    // Both initSkin and the notification come here, so the tag check keeps a second arrow from
    // being added. The first tap that passes the level gate stores the setting, after which no
    // arrow returns.
    if (getChildByTag(kArrowTag) || QVStaticData::shared()->getInt(kWellTapped) != 0 ||
        activePlayer()->level < kOpeningLevel)
        return;
    addChild(createFirstUseArrow(), 1, kArrowTag);
}

void QVIsoWishingWell::playBuildAnimation() {
    if (!m_workshopNode) return;
    const bool wishing = !getModel()->producingList.empty();
    m_workshopNode->setState(getBuildingRecord()->name, wishing ? Pose::WishWellWorking : Pose::WishWellClose, true);
}

void QVIsoWishingWell::onClick() {
    const QVWishWell* well = getModel();
    if (!well) return;
    if (isOnFriendsFarm()) return onFriendClick();
    const std::string gate = localized("ach_mar_tra_levelOpen", localized(getBuildingRecord()->name), kOpeningLevel);
    if (levelCheck_onePara(kOpeningLevel, gate)) return;
    QVStaticData::shared()->setInt(kWellTapped, 1);
    removeChildByTag(kArrowTag);

    // A closed well is dealt with before the data id is looked at, so unlocking is offered
    // whatever that id is.
    if (well->level == 0) return WishWellUnlockPopup::shared()->setBuild(this)->open();
    if (isUnconfirmed()) return;
    if (!well->finishedList.empty()) {
        if (canHarvest()) return checkCollect();
        // A full storage does not end the tap: the player is told, and the wish dialog still opens
        // below.
        QVShowScrollingText::showKey("materialStorageFullToClick");
    }
    openVowDialog();
}

void QVIsoWishingWell::onFriendClick() {
    if (!isUnconfirmed() && getModel()->level > 0) openVowDialog();
}

// Also tells the player so.
bool QVIsoWishingWell::isUnconfirmed() const {
    if (getModel()->dataid >= 0) return false;
    QVShowScrollingText::showKey("buildingNotReadyToClick");
    return true;
}

void QVIsoWishingWell::openVowDialog() {
    WishWellVowPopup::shared()->setBuild(this)->open();
}

// Entries that are not arrays are skipped. The result is null for an item that cannot be wished
// for; otherwise it points into the model's table, so it must not be kept beyond it.
const Array* QVIsoWishingWell::findWishable(int itemId) const {
    for (const auto& entry : *getModel()->wishingItemsDict) {
        const auto* columns = dynamic_cast<const Array*>(entry.value.get());
        if (columns && columns->intValue(kItem) == itemId) return columns;
    }
    return nullptr;
}

int QVIsoWishingWell::getItemCostCoin(int itemId) const {
    const Array* columns = findWishable(itemId);
    // An unknown item costs 0 here, while getItemCount gives 1 for it.
    return columns ? columns->intValue(kCoins) : 0;
}

int QVIsoWishingWell::getItemCount(int itemId) const {
    const Array* columns = findWishable(itemId);
    return columns ? columns->intValue(kCount) : 1;
}

int QVIsoWishingWell::getItemWishTime() const {
    // The table is counted from 0 and the level from 1: level 3 reads entry 2, and level 7 is held
    // at 5 and reads entry 4. The well must be open, as level 0 would ask for entry -1.
    return getModel()->wishingTimesDict->intValue(std::min(getModel()->level, kMostStars) - 1);
}

void QVIsoWishingWell::openWishWell(int cashPaid) {
    QVWishWell& well = *getModel();
    // A provisional id, one above the highest the player has, which openCallBack replaces with the
    // server's.
    well.dataid = activePlayer()->getMaxDataId() + 1;
    well.grids = 1;
    well.place_time = CommUtil::getCurrentTime();
    command("open")
        ->add("useCash", cashPaid > 0)
        ->add("s_points", cashPaid)
        ->onSuccess(this, &QVIsoWishingWell::openCallBack)
        ->send();
    doConstructCompleteAction();
}

void QVIsoWishingWell::doConstructCompleteAction() {
    // The level must be above 0 before the animation ends, because onFinishedShow calls initSkin,
    // which draws the closed site at level 0.
    getModel()->level = 1;
    getModel()->setState();
    playOpening(1.3f);
}

void QVIsoWishingWell::adjustAniPos() {
    m_constructAnimation->setPosition(0, -250);
}

void QVIsoWishingWell::openCallBack(QVNetResult* result) {
    const Dictionary* opened = result->reply().dictionary("ret");
    // The model may be gone by the time the reply arrives.
    if (!opened || !getModel()) return;
    getModel()->dataid = opened->intValue("dataid");
    getModel()->level = opened->intValue("level");
    getModel()->grids = opened->intValue("grids");
}

void QVIsoWishingWell::addToWishAct(const std::map<int, int>& itemBySlot, int coinsPaid) {
    QVWishWell& well = *getModel();
    std::array<std::string, QVWishWell::kWishSlots> items;
    for (const auto& [slot, itemId] : itemBySlot) {
        // The end time is fixed when the wish is made: at time 1000 with a wish time of 3600 it is
        // 4600, and grantDueWishes moves the wish once the clock reaches that. A later rise in
        // level does not shorten it.
        well.producingList.push_back(
            {std::to_string(itemId), CommUtil::getCurrentTime() + getItemWishTime(), slot, getItemCount(itemId)});
        well.costCoin += getItemCostCoin(itemId);
        // Slots without a wish stay empty but keep their place in the command: item 101 in slot 0
        // and item 205 in slot 2 are sent as "101,,205,". A slot number beyond the last is held at
        // the last.
        items[std::min(slot, QVWishWell::kWishSlots - 1)] = std::to_string(itemId);
    }
    playBuildAnimation();
    command("start")
        ->add("items", fmt::format("{},{},{},{}", items[0], items[1], items[2], items[3]))
        ->add("s_coin", coinsPaid)
        ->add("level", well.playerLevel)
        ->add("dataid", well.dataid)
        ->onSuccess(this, &QVIsoWishingWell::startCallBack)
        ->send();
}

void QVIsoWishingWell::startCallBack(QVNetResult* result) {
    if (QVWishWell* well = getModel())
        well->level = std::max(well->level, result->reply().section("ret").intValue("level"));
}

// The new grid counts at once and no reply is awaited. The caller must have taken the price
// already.
void QVIsoWishingWell::dobuyGridAct(int cashPaid) {
    ++getModel()->grids;
    command("buyGrids")->add("useCash", 1)->add("s_points", cashPaid)->add("dataid", getModel()->dataid)->send();
}

void QVIsoWishingWell::doSpeedAct(int slot, int cash) {
    QVWishWell& well = *getModel();
    const auto wish = std::ranges::find(well.producingList, slot, &Wish::index);
    if (wish == well.producingList.end()) return;
    // Copied now, because oneProductMature erases the entry that the iterator points to, and the
    // command still needs the item.
    const std::string itemId = wish->itemId;
    wish->time = 0;
    oneProductMature(slot);
    // With the last wish granted, nothing is left in the dialog to speed up.
    if (well.producingList.empty()) QVPopupManager::shared()->closePopup();

    flyInput(*this, ItemId::kCash, cash);
    activePlayer()->updateCashAndCoin(cash, 0);
    command("speedUp")
        ->add("useCash", 1)
        ->add("s_points", cash)
        ->add("itemId", itemId)
        ->add("itemindex", slot)
        ->add("dataid", well.dataid)
        ->send();
}

// The slot must hold a wish, since the search result is used unchecked; both callers take the slot
// from an entry they have found. The entry is copied to the shelf before it is erased.
void QVIsoWishingWell::oneProductMature(int slot) {
    QVWishWell& well = *getModel();
    const auto wish = std::ranges::find(well.producingList, slot, &Wish::index);
    well.finishedList.push_back(*wish);
    well.producingList.erase(wish);
    playBuildAnimation();
    setHarvestProduct();
    well.setState();
}

void QVIsoWishingWell::grantDueWishes() {
    if (isOnFriendsFarm()) return;
    // Walks over a copy, because oneProductMature erases from the real list, which would
    // invalidate the loop.
    for (const Wish& wish : std::vector(getModel()->producingList)) {
        if (wish.time <= CommUtil::getCurrentTime()) oneProductMature(wish.index);
    }
}

void QVIsoWishingWell::onGameTick() {
    QVWishWell* well = getModel();
    if (isOnFriendsFarm() || !well || well->producingList.empty() || !m_workshopNode) return;
    // After putting the pose right, the rest waits for the next tick.
    if (m_workshopNode->getState() != Pose::WishWellWorking) return playBuildAnimation();
    grantDueWishes();
    drawAttentionToShelf();
    well->setState();
}

bool QVIsoWishingWell::isRipeFull() const {
    return std::ssize(getModel()->finishedList) >= kFullShelf;
}

bool QVIsoWishingWell::canHarvest() const {
    // Looks at the oldest wish on the shelf, so the shelf must not be empty. With 48 materials
    // stored, a limit of 50 and a count of 2 the harvest fits; with 49 it does not.
    const int count = getItemCount(toInt(getModel()->finishedList.front().itemId));
    return gameSession()->getMaterialItemNum() + count <= activePlayer()->material_max;
}

void QVIsoWishingWell::checkCollect() {
    std::vector<Wish>& shelf = getModel()->finishedList;
    if (shelf.empty()) return;
    explodeAtShelf();
    // Takes one wish per tap, the oldest first. It is copied before the erase, as the command and
    // the reward below still use it.
    const Wish wish = shelf.front();
    shelf.erase(shelf.begin());
    command("harvest")
        ->add("itemId", wish.itemId)
        ->add("itemCount", wish.count)
        ->add("dataid", getModel()->dataid)
        ->send();
    collectProduct(Reward::item(wish.itemId, wish.count), nullptr);
}

}  // namespace Tolvane
