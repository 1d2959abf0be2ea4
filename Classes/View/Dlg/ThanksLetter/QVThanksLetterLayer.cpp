/*
 * Runs the book: it puts items and page numbers on the spreads, lays the pile of letters on the
 * first one and turns presses into clicks on a box. TurningBook does the turning and calls
 * drawSide() for the sides it needs. The items are made once and given new content whenever a side
 * is drawn. Each opening starts at spread 1 and leafs on by itself if there are no letters to
 * read.
 */
#include "View/Dlg/ThanksLetter/QVThanksLetterLayer.h"

#include "Controller/QVNpcManager.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterItem.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterMsgLayer.h"

namespace Tolvane {

namespace {

// Two boxes to a spread plus the first and last spreads: 4 / 2 + 2 = 4.
constexpr int kLastSpread = QVThanksLetterItem::kBoxCount / 2 + 2;
constexpr float kOpeningSeconds = 0.8f;

bool areLettersDelivered() {
    return QVNpcManager::shared()->getGiveThankData();
}

}  // namespace

QVThanksLetterLayer::QVThanksLetterLayer()
    : SharedDialog("thanksLetterLayer.ccbi", "QVThanksLetterLayer", PopupTag::kThanksLetter) {}

QVThanksLetterLayer::~QVThanksLetterLayer() = default;

void QVThanksLetterLayer::bind(LayoutBindings& layout) {
    // The order is the one pageOf() counts on, left before right and sheet by sheet, since it
    // finds a page at 2 * sheet + side.
    constexpr std::pair<const char*, const char*> kPageMembers[] = {
        {"newspaperCell1", "pageNumL"},
        {"newspaperCell2", "pageNumR"},
        {"newspaperCell1_2", "assistPageNumL"},
        {"newspaperCell2_2", "assistPageNumR"},
    };
    TurningBook::bind(layout);
    for (std::size_t index = 0; index < m_pages.size(); ++index) {
        layout.member(kPageMembers[index].first, m_pages[index].holder);
        layout.member(kPageMembers[index].second, m_pages[index].number);
    }
    layout.member("mainPage", m_book);
    layout.member("pageLeft", m_leftPaper);
    layout.member("pageRight", m_rightPaper);
    layout.button("onCloseButtonClick", this, &QVThanksLetterLayer::onCloseButtonClick);
}

void QVThanksLetterLayer::initialize() {
    for (Page& page : m_pages) {
        page.item = make<QVThanksLetterItem>();
        page.holder->addChild(page.item);
    }
    m_pile = QVThanksLetterMsgLayer::create();
    m_book->addChild(m_pile);
}

void QVThanksLetterLayer::onActive() {
    NotifyUtil::shared()->addObserver(this, &QVThanksLetterLayer::updateMsgLayer, Notification::kThankLetterBox);
    // The shared book may have been closed in the middle of a turn or a press. Both are ended
    // before the first spread is drawn.
    comeToRest();
    releaseCells();
    m_pile->comeToRest();
    m_page = 1;
    drawMainSpread();
    if (areLettersDelivered() && !ThanksLetter::received().empty()) return;
    // Must follow drawMainSpread(), which may have made the pile visible.
    m_pile->setVisible(false);
    leafOn(kOpeningSeconds);
}

void QVThanksLetterLayer::onClose() {
    NotifyUtil::shared()->removeObserver(this, Notification::kThankLetterBox);
}

int QVThanksLetterLayer::pageCount() const {
    return kLastSpread;
}

void QVThanksLetterLayer::drawSide(Side side, Sheet sheet, int page) {
    const bool isLeft = side == Side::Left;
    // The first spread has no page on its left, and the last has none on its right.
    const bool isBeyondCover = page == (isLeft ? 1 : kLastSpread);
    if (sheet == Sheet::Lying) (isLeft ? m_leftPaper : m_rightPaper)->setVisible(!isBeyondCover);
    if (sheet == Sheet::Lying && isLeft) m_pile->setVisible(isBeyondCover && areLettersDelivered());
    if (isBeyondCover) return;

    const Page& drawn = pageOf(side, sheet);
    // Spread 2 carries pages 2 and 3, and spread 3 carries 4 and 5. Subtracting 2 gives boxes 0 to
    // 3. The title page is number 1 and the back cover number 6, which is also the total, 2 * (4 -
    // 1).
    const int number = 2 * page - (isLeft ? 2 : 1);
    drawn.number->setString(fmt::format("- {}/{} -", number, 2 * (kLastSpread - 1)));
    if (page == 1) return drawn.item->showTitlePage();
    page == kLastSpread ? drawn.item->showBackPage() : drawn.item->showBox(number - 2);
}

void QVThanksLetterLayer::updateGiftCardCnt() {
    // This page is the title only on the first spread. On the others the label is hidden, and
    // showTitlePage() counts again anyway.
    if (QVThanksLetterItem* title = pageOf(Side::Right, Sheet::Lying).item) title->updateGiftCardCnt();
}

void QVThanksLetterLayer::updateMsgLayer() {
    // The pile lies on the first spread only; on later ones drawSide() shows it when the reader
    // turns back.
    if (m_page == 1) m_pile->setVisible(true);
}

void QVThanksLetterLayer::pressCells(Touch* touch) {
    // The first and last spreads hold covers, which offer nothing to press.
    if (m_page == 1 || m_page == kLastSpread) return;
    for (const Side side : {Side::Left, Side::Right}) {
        Page& page = pageOf(side, Sheet::Lying);
        // Once a page is pressed the other side is passed over, so m_pressed is the only one
        // shrunk.
        if (m_pressed || !CommUtil::isTouchInside(page.holder, touch)) continue;
        page.holder->setScale(0.8f);
        m_pressed = &page;
    }
}

void QVThanksLetterLayer::tapCell(Touch*) {
    if (m_pressed) m_pressed->item->onCellClick();
}

void QVThanksLetterLayer::releaseCells() {
    // Clears m_pressed as well as restoring the size; a page left in it would block the next
    // press. Does nothing if none is pressed.
    if (m_pressed) std::exchange(m_pressed, nullptr)->holder->setScale(1);
}

}  // namespace Tolvane
