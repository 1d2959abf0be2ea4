// The newspaper's lists, what its pages show, and the paid refresh.

#include "View/Dlg/Newspaper/Newspaper.h"

#include "Controller/QVActivityManager.h"
#include "Controller/QVGameController.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Director.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Newspaper/NewspaperCells.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVLoadingModule.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// A page number in this class means a whole spread, its left and right side together, so this
// counts four places over two sides.
constexpr int kOffersPerPage = 4;
constexpr int kRefreshCoins = 200;
constexpr int kRefreshCash = 1;
constexpr int kCoinRefreshPause = kSecondsPerDay;

template <class Cell>
Cell* createCell(Node* holder) {
    Cell* cell = make<Cell>();
    cell->placeIn(holder);
    return cell;
}

}  // namespace

// Several cells lie on top of each other in one holder, so showing one means hiding the layouts of
// the rest. With null the slot also stops reacting to touches, since pressCells and tapCell skip a
// slot that has nothing shown.
void Newspaper::Slot::show(NewspaperCell* cell) {
    shown = cell;
    holder->setVisible(cell != nullptr);
    for (Node* layout : holder->getChildren()) layout->setVisible(cell && layout == cell->getNode());
}

Newspaper::Newspaper() : SharedDialog("newspaper.ccbi", "Newspaper", PopupTag::kNewspaper) {
    setAllowCleanOnClose(false);
}

bool Newspaper::openNextList() {
    Newspaper* paper = shared();
    if (Dictionary::orEmpty(paper->m_nextList).empty()) return false;
    // The latest list must become the shown one before open, because the cells are filled from
    // m_list. A missing or empty list returns earlier and leaves the shown one in place.
    paper->setNewsPaperList();
    paper->open();
    return true;
}

void Newspaper::openNextListOrSaySo() {
    if (!openNextList()) QVShowScrollingText::showKey("noAdvertisement");
}

void Newspaper::setNextNewsPaperList(Dictionary* list) {
    m_nextList = list;
    // Puts the paid refresh back on sale at the next drawing of the last page. The shown list
    // itself does not change until setNewsPaperList is called.
    m_hasNewList = true;
}

void Newspaper::setbuilding(QVIsoEntity* stand) {
    m_building = stand;
}

void Newspaper::bind(LayoutBindings& layout) {
    // Both spreads have the same parts under names that differ by a suffix. The cell numbers run
    // across the rows: 1 and 2 are the top left and right, 3 and 4 the bottom ones.
    const auto bindSpread = [&layout](Spread& spread, const std::string& kind, const std::string& suffix) {
        layout.member("newspaperCell1" + suffix, spread.left.top.holder);
        layout.member("newspaperCell2" + suffix, spread.right.top.holder);
        layout.member("newspaperCell3" + suffix, spread.left.bottom.holder);
        layout.member("newspaperCell4" + suffix, spread.right.bottom.holder);
        layout.member("m_pFrontPage" + suffix, spread.left.frontPage);
        layout.member(kind + "PageNumL", spread.left.number);
        layout.member(kind + "PageNumR", spread.right.number);
    };
    bindSpread(m_main, "main", "");
    bindSpread(m_turning, "assist", "_2");
    TurningBook::bind(layout);

    layout.member("refreshBtn", m_refreshButton);
    layout.member("costCountTTF", m_costLabel);
    layout.member("coinCostSpr", m_coinSprites[0]);
    layout.member("coinSpr", m_coinSprites[1]);
    layout.member("cashCostSpr", m_cashSprites[0]);
    layout.member("cashSpr", m_cashSprites[1]);
    layout.member("NewsTimeInfo", m_countdownLabel);
    layout.member("RefreshNews", m_refreshTitle);
    layout.button("onRefreshButtonClick", this, &Newspaper::onRefreshButtonClick);
    layout.button("onCloseButtonClick", this, &Newspaper::onCloseButtonClick);
}

void Newspaper::initialize() {
    m_page = 1;
    m_hasLimitActivity = gameSession()->isActivityOpen(QVGotoFacebookItem::kActivity);
    for (Spread* spread : {&m_main, &m_turning}) {
        createCells(*spread);
        initFrontPage(*spread->left.frontPage);
    }
}

void Newspaper::createCells(Spread& spread) {
    for (Slot* slot : {&spread.left.top, &spread.left.bottom, &spread.right.top, &spread.right.bottom}) {
        slot->shown = nullptr;  // of the layout before a change of language
        // The slots on the left do not always get a new special cell below, so an old one must be
        // dropped here; onClose would otherwise still find it.
        slot->special.reset();
        slot->offer = createCell<QVNewspaperItem>(slot->holder);
    }
    spread.right.top.special = createCell<QVGotoFacebookItem>(spread.right.top.holder);
    spread.right.bottom.special = createCell<QVNewsAdvertiseItem>(spread.right.bottom.holder);

    // The front page covers the deal's place.
    const DailyDeal deal = DailyDeal::of(m_list);
    if (deal.secondsLeft <= 0) return;
    auto* dealCell = createCell<QVSpecialItem>(spread.left.bottom.holder);
    dealCell->setSpecialItem(deal);
    spread.left.bottom.special = dealCell;
}

// The other stores print how to reach them in place of the headline.
void Newspaper::initFrontPage(const Node& frontPage) {
    constexpr int kHeadlineTag = 1;
    constexpr int kContactsTag = 2;
    const bool hasHeadline = SNSPlatform::shared()->isGoogleOrIosChannal();
    frontPage.getChildByTag(kHeadlineTag)->setVisible(hasHeadline);
    frontPage.getChildByTag(kContactsTag)->setVisible(!hasHeadline);
}

void Newspaper::onActive() {
    // A close in the middle of a turn has stopped it.
    comeToRest();
    // A touch that was cut short by closing could leave a cell shrunken and marked as pressed.
    releaseCells();
    refreshNews();
}

void Newspaper::refreshNews() {
    // Callers may have a new list before the layout has been loaded; then there is nothing to draw
    // yet.
    if (!getNode()) return;
    // A shorter list may have lost the page that was open: after nine offers on three pages, a
    // list of four has one page, so page 3 becomes 1.
    m_page = std::min(m_page, pageCount());
    // Coins are accepted again once kCoinRefreshPause has passed since coinTime; until then a
    // refresh costs cash. The answer is stored because onRefreshButtonClick charges by it, which
    // keeps the price taken equal to the price on the label.
    m_refreshesForCoins = CommUtil::getCurrentTime() - coinTime >= kCoinRefreshPause;
    m_costLabel->setString(std::to_string(m_refreshesForCoins ? kRefreshCoins : kRefreshCash));
    drawMainSpread();
}

int Newspaper::pageCount() const {
    // Rounds up: five offers give (5 + 3) / 4 = 2 pages. An empty list still has one, so that the
    // front page and the refresh panel have a place.
    return std::max(1, (Dictionary::orEmpty(m_list).count() + kOffersPerPage - 1) / kOffersPerPage);
}

// Touches concern the lying spread alone; the cells of the turning one are not among these.
std::array<Newspaper::Slot*, 4> Newspaper::mainSlots() {
    return {&m_main.left.top, &m_main.right.top, &m_main.left.bottom, &m_main.right.bottom};
}

void Newspaper::pressCells(Touch* touch) {
    for (Slot* slot : mainSlots()) {
        if (!slot->shown || !CommUtil::isTouchInside(slot->holder, touch)) continue;
        slot->holder->setScale(0.9f);
        slot->shown->isPressed = true;
    }
}

void Newspaper::tapCell(Touch* touch) {
    for (Slot* slot : mainSlots()) {
        slot->holder->setScale(1);
        // A click needs the touch to have begun and ended on the same slot: pressCells sets the
        // mark, and the position is tested again here.
        if (slot->shown && slot->shown->isPressed && CommUtil::isTouchInside(slot->holder, touch))
            return slot->shown->onCellClick();
    }
}

void Newspaper::releaseCells() {
    for (Slot* slot : mainSlots()) {
        slot->holder->setScale(1);
        if (slot->shown) slot->shown->isPressed = false;
    }
}

void Newspaper::drawSide(Side side, Sheet which, int page) {
    Spread& spread = which == Sheet::Lying ? m_main : m_turning;
    const bool isLeft = side == Side::Left;
    Page& sheet = isLeft ? spread.left : spread.right;
    // Page 3 of 5 is printed as "- 5/10 -" on the left and "- 6/10 -" on the right.
    sheet.number->setString(fmt::format("- {}/{} -", isLeft ? 2 * page - 1 : 2 * page, 2 * pageCount()));
    if (isLeft) return initTradeDataLeft(sheet, page);

    initTradeDataRight(sheet, page);
    // The panel belongs to the right side, so drawing a left side leaves it alone.
    showRefreshPanel(page == pageCount(), which);
}

void Newspaper::initTradeDataLeft(Page& side, int page) {
    side.frontPage->setVisible(page == 1);
    if (page == 1) {
        side.top.show(nullptr);
        side.bottom.show(nullptr);
    } else {
        // Page 2 has the indexes 4 and 5 on the left and 6 and 7 on the right. On page 1 the front
        // page takes the place of 0 and 1.
        showOffer(side.top, kOffersPerPage * page - 4);
        showOffer(side.bottom, kOffersPerPage * page - 3);
    }
}

void Newspaper::initTradeDataRight(Page& side, int page) {
    showOffer(side.top, kOffersPerPage * page - 2);
    // The last page is tested before the first, so a paper of a single page gets the refresh panel
    // and not the advertisement.
    if (page == pageCount()) {
        side.bottom.show(nullptr);  // the refresh panel stands there
    } else if (page == 1) {
        // Overrules the offer with index 2 that was put there above; the slot keeps whichever cell
        // was shown last.
        if (m_hasLimitActivity) side.top.show(side.top.special);
        side.bottom.show(side.bottom.special);
    } else {
        showOffer(side.bottom, kOffersPerPage * page - 1);
    }
}

void Newspaper::showOffer(Slot& slot, int index) {
    // The offer cell itself tells whether it could take the entry. If not, the whole slot is
    // hidden, so that no earlier offer stays visible in it.
    const bool isKnown = slot.offer->setNewspaperItem(Dictionary::orEmpty(m_list).section(index));
    slot.show(isKnown ? slot.offer.get() : nullptr);
}

// A turning page switches the panel too, but neither its countdown's ticks nor, on the last page, its words.
void Newspaper::showRefreshPanel(bool shown, Sheet sheet) {
    // After a paid refresh the button and the price stay away until setNextNewsPaperList brings
    // another list, while the title and the countdown remain.
    const bool isOnSale = shown && m_hasNewList;
    m_refreshButton->setVisible(isOnSale);
    m_costLabel->setVisible(isOnSale);
    for (Node* sprite : m_coinSprites) sprite->setVisible(isOnSale && m_refreshesForCoins);
    for (Node* sprite : m_cashSprites) sprite->setVisible(isOnSale && !m_refreshesForCoins);
    if (sheet == Sheet::Turning && shown) return;
    m_refreshTitle->setVisible(shown);
    m_countdownLabel->setVisible(shown);
    if (sheet == Sheet::Turning) return;

    // The countdown is registered under the class name and runs only while the last page lies
    // open; drawing another right side takes it off again.
    if (!shown) return QVGameController::shared()->removeGameTickQueue(getClassName());
    QVGameController::shared()->addGameTickQueue(getClassName(), this);
    // Fills the label at once instead of leaving the old text there until the first tick.
    onGameTick();
}

void Newspaper::onGameTick() {
    // With a fetch at 1000 and the clock at 1060, 1000 + 300 - 1060 = 240 seconds are left. From
    // zero downwards the label stays at "00:00".
    const int secondsLeft = callTime + kFreeListSeconds - CommUtil::getCurrentTime();
    m_countdownLabel->setString(
        localized("NewsTimeInfo", secondsLeft > 0 ? CommUtil::getClockTimeString(secondsLeft) : "00:00"));
}

void Newspaper::onRefreshButtonClick() {
    QVPlayer* player = activePlayer();
    // Too little money leads to the recharge dialog, with nothing sent or charged.
    if (m_refreshesForCoins && !player->playerCoinIsEnough(kRefreshCoins)) return RechargeLayer::showCoin();
    if (!m_refreshesForCoins && !player->playerPointIsEnough(kRefreshCash)) return RechargeLayer::showCash();
    // The command is made before the price is paid, so that it tells the figures the player had.
    QVNetCommand* command = QVNetCommand::create(Command::kMailbox);
    command->setCanResend(true);
    command->add(m_refreshesForCoins ? "useCoin" : "useCash", 1)
        ->onSuccess(this, &Newspaper::onRefreshSuccessCallback)
        ->send();
    // The first argument is cash and the second coins, so the call is either (0, 200) or (1, 0).
    player->updateCashAndCoin(m_refreshesForCoins ? 0 : kRefreshCash, m_refreshesForCoins ? kRefreshCoins : 0);
    // Cleared without waiting for the reply, so the panel does not offer a second refresh on top
    // of this one.
    m_hasNewList = false;
    onCloseButtonClick();
}

void Newspaper::onRefreshSuccessCallback(QVNetResult* result) {
    // The reply has to be read before the paper opens again, because openNextListOrSaySo goes by
    // the next list as it stands at that moment.
    QVGameController::shared()->readNewspaperList(result);
    m_page = 1;
    openNextListOrSaySo();
}

void Newspaper::onCloseButtonClick() {
    close();
}

void Newspaper::onClose() {
    // However it closes, by its button, the back key or an offer that leads to a seller, the morning's greeting is
    // over; left open, the step would show the paper again at the next farm that loads.
    QVActivityManager::shared()->finish(QVActivityManager::kNewspaperStep);
    QVGameController::shared()->removeGameTickQueue(getClassName());
    // The slot knows its cell only by the base type. Without a deal the pointer is null, the cast
    // gives null too, and nothing is stopped.
    if (auto* deal = dynamic_cast<QVSpecialItem*>(m_main.left.bottom.special.get())) deal->stopCountdown();
}

void Newspaper::showLoadingModule() {
    Node* popups = UIUtil::getContainerByTag(ContainerTag::kPopup);
    // At most one spinner at a time. The pointer is weak, so a spinner that was destroyed along
    // with its parent does not block a new one.
    if (!popups || m_spinner) return;
    m_spinner = make<QVLoadingModule>();
    m_spinner->setPosition(Director::shared()->getWinSize().center());
    popups->addChild(m_spinner, getPopupTag());
}

void Newspaper::stopLoadingModule() {
    // The member is emptied first, and the locked reference keeps the node alive while it is
    // removed. Without a spinner this does nothing.
    if (const RefPtr<Node> spinner = std::exchange(m_spinner, nullptr).lock()) spinner->removeFromParent();
}

}  // namespace Tolvane
