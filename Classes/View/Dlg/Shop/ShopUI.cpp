/*
 * Sorts the items for sale into one list per tab and shows the chosen tab's list as a horizontal
 * strip of ShopItem cells. A show goes through onActive, which remakes the lists for a changed
 * player or level, draws tabs and cells through showTab, and ends with the tips and the sale
 * badge; a press on another tab joins that path at showTab. m_tabIndex picks both the list and the
 * highlighted button, while m_currentItemId names the item to scroll to, with 0 for none. Touches
 * are shared with the map through flags in QVGlobalData.
 */
#include "View/Dlg/Shop/ShopUI.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVTextureController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTAManager.h"
#include "Tutorial/QVTANewManager.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/Shop/ShopItem.h"
#include "View/Dlg/Shop/ShopTutorialTarget.h"
#include "View/Dlg/Storage/QVTicketLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

// The layout's numbering skips 3, so tab 2 is bound to the members numbered 4, and tab 4 to those
// numbered 6.
constexpr int kTabMemberNumbers[ShopUI::kTabs] = {1, 2, 4, 5, 6};
constexpr int kTreeTab = 3;
constexpr int kHighestListedLevel = 60;
constexpr int kLevelsListedAhead = 10;

constexpr Size kListSize{960, 230};
constexpr Size kCellSize{192, 230};
constexpr Point kRestingPosition{0, -10};  // where the HUD's slide ends
constexpr Point kSaleBadgePosition{980, 265};
constexpr float kScrollSeconds = 1;
constexpr float kSlideSeconds = 0.3f;

// Items pass up to ten levels before they unlock, capped at 60: a player at level 12 gets those up
// to 22, one at 55 those up to 60. The range check on in_store also guards refreshItemData, which
// uses it as an index into m_lists.
bool isListed(const QVDBBaseDefault& record, int level) {
    const bool isRolled = record.in_store == kTreeTab && !record.specialuid.empty();
    // Compared before adding, as the server may send any level.
    const int listedLevel =
        level >= kHighestListedLevel - kLevelsListedAhead ? kHighestListedLevel : level + kLevelsListedAhead;
    return record.in_store >= 0 && record.in_store < ShopUI::kTabs && !isRolled && record.unlock_level <= listedLevel;
}

void reportClick(const std::string& label) {
    QVDevice::onUMEvent(gameSession()->isnew ? "newuserclick2" : "olduserclick2", label);
}

// Runs for 0.3 seconds and ends at the scale it starts from. Stopping the earlier actions first
// keeps quick presses from running two bounces against each other.
void bounce(Node& button) {
    button.stopAllActions();
    button.setScale(0.75f);
    button.runAction(act::sequence({act::scaleTo(0.1f, 0.915f), act::scaleTo(0.1f, 0.765f), act::scaleTo(0.05f, 0.825f),
                                    act::scaleTo(0.05f, 0.75f)}));
}

}  // namespace

void ShopUI::Tab::showTip(bool shown) const {
    if (tip) tip->setVisible(shown);
    if (tipNumber) tipNumber->setVisible(shown);
}

ShopUI::ShopUI() : SharedDialog("shopUI.ccbi", "ShopUI", PopupTag::kShop) {
    setModal(false);
    setCloseOnKeyBackPressed(false);
}

// Defaulted here because the header only declares QVTableViewExt, which m_list refers to.
ShopUI::~ShopUI() = default;

void ShopUI::bind(LayoutBindings& layout) {
    for (int tab = 0; tab < kTabs; ++tab) {
        layout.member("tabBtn", kTabMemberNumbers[tab], m_tabs[tab].button);
        layout.member("tabTip", kTabMemberNumbers[tab], m_tabs[tab].tip);
        layout.member("tipNum", kTabMemberNumbers[tab], m_tabs[tab].tipNumber);
    }
    layout.member("shopBtn", m_closeButton);
    layout.member("itemLayer", m_listHolder);
    layout.member("shopBg", m_background);
    layout.button("onTabBtn", this, &ShopUI::onTabBtn);
    layout.button("onShopBtn", this, &ShopUI::onShopBtn);
    layout.button("onTicketBtn", this, &ShopUI::onTicketBtn);
}

void ShopUI::initialize() {
    constexpr int kPictureZOrder = 200;
    getNode()->setAnchorPoint({});
    getNode()->setPosition(kRestingPosition);
    refreshItemData();
    for (int tab = 0; tab < kTabs; ++tab) {
        ControlButton* button = m_tabs[tab].button;
        // onTabBtn reads the tag back as the tab's index.
        button->setTag(tab);
        m_tabs[tab].showTip(false);
        // The pictures are numbered without the layout's gap: tab 2 takes shop_tab3.png although
        // its button is member 4.
        Sprite* picture = QVTextureController::shared()->createSpriteFromSheet(fmt::format("shop_tab{}.png", tab + 1));
        if (!picture) continue;
        picture->setScale(0.6f);
        picture->setPosition(button->getContentSize().center());
        button->addChild(picture, kPictureZOrder);
    }
}

// Rebuilds the lists from nothing; without a player they stay empty. The cells are not redrawn
// here, so a caller with the shop open also needs refreshItems.
void ShopUI::refreshItemData() {
    for (Records& list : m_lists) list.clear();
    const QVPlayer* player = activePlayer();
    if (!player) return;
    // Remembered so that onActive can tell when the lists are out of date.
    m_listedFor = {player->gameuid, player->level};

    const QVDatabaseDefault* database = QVDatabaseDefault::shared();
    Records forSale;
    database->getShopItemList(forSale);
    for (QVDBBaseDefault* record : forSale) {
        if (isListed(*record, player->level)) m_lists[record->in_store].push_back(record);
    }

    Records& decorations = m_lists[kDecorationTab];
    for (const auto& [itemId, pieces] : player->getDecorationOwn()) {
        QVDBBaseDefault* record = database->objectForKey(itemId);
        // A record with in_store -1 fails isListed, so the loop above cannot have added it
        // already. Each one goes to the front, ahead of the decorations for sale, which leaves the
        // last one visited first.
        if (record && record->in_store == -1 && !pieces.empty()) decorations.insert(decorations.begin(), record);
    }
}

void ShopUI::setTabIndex(int tab) {
    // m_tabs and m_lists are indexed with this unchecked, so it has to stay within 0 to 4; a
    // request for tab 7 opens tab 4.
    m_tabIndex = std::clamp(tab, 0, kTabs - 1);
}

void ShopUI::scrollToItem(int tab, int itemId, bool animated) {
    setTabIndex(tab);
    m_currentItemId = itemId;
    m_animatesScroll = animated;
}

int ShopUI::getCurrentItemIndex() const {
    const Records& list = getCurListEx();
    const auto found = std::ranges::find(list, m_currentItemId, &QVDBBaseDefault::id);
    // The 0 for a missing item looks the same as a hit in the first row, which is why showList
    // checks for the item before it scrolls.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

ShopItem* ShopUI::getCell(int row) const {
    // There is no list until showList has run for the first time.
    return m_list ? m_list->getCell(row) : nullptr;
}

void ShopUI::onActive() {
    // What is listed reaches ten levels ahead, so a level gained, or another farm, lists more.
    if (const QVPlayer* player = activePlayer(); player && m_listedFor != std::pair(player->gameuid, player->level)) {
        // Has to come before refreshItems, which counts its rows from these lists.
        refreshItemData();
    }
    refreshItems();
    if (gameSession()->useGuide1 && QVTAConfig::shared()->isSet("ShopUI")) QVTANewManager::shared()->shopUISetTwink();
    // The tips go first, since the badge is hidden when the last tab's tip is visible.
    showTabTips();
    showDiscountMsg();
}

void ShopUI::showTab(bool reload) {
    if (!getNode()) return;
    showTabButtons();
    // A target set through scrollToItem wins over a newly unlocked item. This runs before
    // showList, which does the scrolling.
    if (m_currentItemId == 0) pointOutNewItem();
    showList(reload);
}

void ShopUI::showTabButtons() {
    for (int tab = 0; tab < kTabs; ++tab) {
        ControlButton* button = m_tabs[tab].button;
        // A bounce still running would go on changing the scale after it is reset.
        button->stopAllActions();
        button->setScale(1);
        button->setBackgroundSpriteFrame(QVTextureController::shared()->createSpriteFrameTryFromSheet(
            tab == m_tabIndex ? "shopTabBtn_selected.png" : "shopTabBtn_normal.png"));
    }
}

void ShopUI::pointOutNewItem() {
    const auto& unlocked = gameSession()->newUnlockItems;
    const auto first = std::ranges::find(unlocked, m_tabIndex, &QVDBBaseDefault::in_store);
    // With nothing new in this tab the target stays 0, and the list is not scrolled.
    if (first != unlocked.end()) m_currentItemId = (*first)->id;
}

void ShopUI::showList(bool reload) {
    const int rows = static_cast<int>(getCurListEx().size());
    if (!m_list) {
        m_list = QVTableViewExt<ShopItem>::create(m_listHolder);
        reload = true;
    }
    // The exchange stands first in the condition so that m_listedTab is updated even when reload
    // is already true. A new tab or a new number of rows needs the list set up again; otherwise
    // refreshing the cells is enough.
    if (std::exchange(m_listedTab, m_tabIndex) != m_tabIndex || reload || rows != m_list->numberOfCells()) {
        m_list->setProperty(rows, ScrollDirection::Horizontal, kListSize, kCellSize);
    } else {
        m_list->refresh(rows);
    }

    // Without a target the list keeps where the player left it; a target in the first row is brought back into sight.
    const bool animates = std::exchange(m_animatesScroll, true);
    // Scrolling without animation holds for one show: the exchange above sets the flag back to
    // true whether or not a target is found.
    if (std::ranges::count(getCurListEx(), m_currentItemId, &QVDBBaseDefault::id) > 0) {
        scrollTo(getCurrentItemIndex(), animates);
    }
}

// A row near the end scrolls only as far as the last row goes, so the strip never shows empty cells.
void ShopUI::scrollTo(int row, bool animates) {
    const int rows = m_list->numberOfCells();
    // With 10 rows the cells are 1920 wide and 960 lie beyond the view, so row 2 scrolls by 384,
    // but row 7 by 960 instead of 1344. Five rows or fewer fit, and the offset stays 0.
    const float beyondView = std::max(0.f, kCellSize.width * static_cast<float>(rows) - kListSize.width);
    const Point offset{-std::min(kCellSize.width * static_cast<float>(row), beyondView), 0};
    if (animates) {
        m_list->getTableView()->setContentOffsetInDuration(offset, kScrollSeconds);
    } else {
        m_list->getTableView()->setContentOffset(offset);
    }
}

// This turns tips on but leaves the others as they are; onClose is what hides them.
void ShopUI::showTabTips() {
    for (int tab = 0; tab < kTabs; ++tab) {
        const auto count = std::ranges::count(gameSession()->newUnlockItems, tab, &QVDBBaseDefault::in_store);
        if (count == 0) continue;
        m_tabs[tab].showTip(true);
        m_tabs[tab].tipNumber->setString(std::to_string(count));
    }
}

// The badge shares its place with the last tab's tip.
void ShopUI::showDiscountMsg() {
    const bool hasSale = gameSession()->hasSaleItem();
    if (!m_saleBadge) {
        m_saleBadge =
            QVTextureController::shared()->createSpriteTryFromSheet(hasSale ? "saleOffImg.png" : "hotShopItem.png");
        // m_saleBadge stays empty then, so the next call tries again.
        if (!m_saleBadge) return;
        m_saleBadge->setPosition(kSaleBadgePosition);
        getNode()->addChild(m_saleBadge);
    }
    m_saleBadge->setVisible(hasSale && !m_tabs[kDecorationTab].tip->isVisible());
}

void ShopUI::onTabBtn(ControlButton* sender) {
    bounce(*sender);
    // A second press on the open tab bounces but does not reload the strip.
    if (sender->getTag() == m_tabIndex) return;
    // The old target belongs to the tab being left; at 0, showTab may pick a new item in the one
    // being opened.
    m_currentItemId = 0;
    setTabIndex(sender->getTag());
    reportClick(fmt::format("shangdiantab{}", m_tabIndex));
    showTab(true);
    if (m_tabs[m_tabIndex].tip->isVisible()) showDiscountMsg();
    if (const auto target = ShopTutorialTarget::current(); target && target->tab == m_tabIndex) {
        QVTANewManager::shared()->shopUISetTwink();
    }
}

void ShopUI::onTicketBtn() {
    reportClick("caipiao");
    QVTicketLayer::shared()->open();
}

void ShopUI::onShopBtn() {
    m_slideStart = getNode()->getPosition();
    // A second press during the slide would store a position halfway down as m_slideStart.
    m_closeButton->setEnabled(false);
    // A node 500 high moves by 100 - 250 = -150.
    const Point drop{0, 100 - getNode()->getContentSize().height / 2};
    getNode()->runAction(
        act::sequence({act::easeBackIn(act::moveBy(kSlideSeconds, drop)), act::call(this, &ShopUI::endSlideOut)}));
    QVTAManager::shared()->removeAni();
}

// The strip is put back where it slid from, for its next showing.
void ShopUI::endSlideOut() {
    m_closeButton->setScale(1);
    m_closeButton->setEnabled(true);
    getNode()->setPosition(m_slideStart);
    getNode()->stopAllActions();
    hide();
}

void ShopUI::hide() {
    close();
    QVTAManager::shared()->removeAni();
}

// Clearing the item makes a target count for one show, while the tab index is kept for the next.
void ShopUI::onClose() {
    QVGlobalData::shared()->touchInShop = false;
    m_currentItemId = 0;
    if (!getNode()) return;
    for (const Tab& tab : m_tabs) tab.showTip(false);
    // Any close may cut a slide short, in either direction.
    getNode()->setPosition(kRestingPosition);
    m_closeButton->setEnabled(true);
}

void ShopUI::onReloadCCB() {
    // The list and the badge hang on nodes of the old layout. Once dropped, they are made anew by
    // showList and showDiscountMsg, and the new list is loaded in full.
    if (m_listHolder) m_listHolder->removeAllChildren();
    m_list.reset();
    m_saleBadge.reset();
    QVPopup::onReloadCCB();
}

void ShopUI::onEnter() {
    QVPopup::onEnter();
    setTouchEnabled(true);
    m_isShown = true;
    // Posted after m_isShown is set, so that listeners asking getIsShopShow get the new state;
    // onExit keeps the same order.
    SafeNotificationCenter::shared()->postNotification(Notification::kShopOpened, this);
}

void ShopUI::onExit() {
    QVPopup::onExit();
    m_tabs[0].showTip(false);
    setTouchEnabled(false);
    m_isShown = false;
    SafeNotificationCenter::shared()->postNotification(Notification::kShopClosed, this);
}

// A touch on a cell must go on to the cell's button, which comes after the map; so the map is told to let it pass.
bool ShopUI::onTouchBegan(Touch* touch) {
    if (!m_isShown || !getNode()) return false;
    QVGlobalData* flags = QVGlobalData::shared();
    // With an item already out of its cell, the shop takes no touch; the assignment also supplies
    // the false that is returned.
    if (flags->shopItemPicked) return flags->touchInShop = false;
    flags->touchInShop = std::ranges::any_of(getNode()->getChildren(), [&](const Node* part) {
        return part != m_background && part->isVisible() && CommUtil::isTouchInside(part, touch);
    });
    // The shop claims a touch on the bare background only. One on a visible part is refused here,
    // with touchInShop left set.
    return !flags->touchInShop && CommUtil::isTouchInside(m_background, touch);
}

}  // namespace Tolvane
