/*
 * Draws one page of the book and runs the exchange of gift cards for a box. A page shows either a
 * cover or a box, and m_box tells which: it is null on a cover. A click leads to a confirmation if
 * there are enough cards, or to an offer to pay cash for the lacking ones; both paths end in
 * doGetGiftAction(). The steps after the click are static and take the box itself, so they don't
 * depend on what the page shows by then.
 */
#include "View/Dlg/ThanksLetter/QVThanksLetterItem.h"

#include "Controller/QVNpcManager.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterLayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

// Price of each card that is lacking: a box for 10 with 4 cards in hand costs 6 * 3 = 18 cash.
constexpr int kCashPerCard = 3;
constexpr Color3 kAffordable{255, 127, 0};
constexpr float kCountOutline = 2;

int cards() {
    return activePlayer()->giftCard;
}

// Brings the book back when the player backs out of either question.
void cancelBack() {
    QVThanksLetterLayer::shared()->open();
}

}  // namespace

// The server knows a box by its place here, from 1.
const QVThanksLetterItem::Box QVThanksLetterItem::kBoxes[] = {
    {"littlebox", 5, 230104, 1},   // a flower vase
    {"mediumbox", 10, 230071, 3},  // a swan statue
    {"bigbox", 20, 230070, 5},     // a golden cup
    {"hugebox", 30, 230105, 10},   // a heart topiary
};

void QVThanksLetterItem::bind(LayoutBindings& layout) {
    layout.member("TrailerLayer", m_cover);
    layout.member("totalInfo", m_cardsLabel);
    layout.member("normalLayer", m_boxPage);
    layout.member("name", m_nameLabel);
    layout.member("count", m_priceLabel);
    layout.member("pointCnt", m_cashLabel);
    layout.member("packageImg", m_boxPicture);
    layout.member("itemImage01", m_decorationPicture);
}

void QVThanksLetterItem::showCover(const std::string& image) {
    // Makes onCellClick() ignore the page, which may have shown a box before.
    m_box = nullptr;
    showImage(m_cover, image);
    m_cover->setVisible(true);
    m_cardsLabel->setVisible(false);
    m_boxPage->setVisible(false);
}

void QVThanksLetterItem::showTitlePage() {
    showCover("ThkTopPage.png");
    // Has to follow showCover(), which hides the card count.
    m_cardsLabel->setVisible(true);
    m_cardsLabel->enableStroke(colors::kBlack, kCountOutline);
    updateGiftCardCnt();
}

void QVThanksLetterItem::updateGiftCardCnt() {
    m_cardsLabel->setString(fmt::format("{}/{}", cards(), QVPlayer::kMaxGiftCards));
}

// The index counts from 0 and is not checked, so it must be below kBoxCount.
void QVThanksLetterItem::showBox(int index) {
    m_box = &kBoxes[index];
    m_cover->setVisible(false);
    m_cardsLabel->setVisible(false);
    m_boxPage->setVisible(true);
    m_nameLabel->setString(localized(std::string("thanksletter_") + m_box->name));
    m_priceLabel->setString(std::to_string(m_box->needCnt));
    m_priceLabel->setColor(cards() < m_box->needCnt ? colors::kRed : kAffordable);
    m_priceLabel->enableStroke(colors::kBlack, kCountOutline);
    showImage(m_boxPicture, std::string(m_box->name) + ".png");
    displayerReward(*m_box);
}

void QVThanksLetterItem::displayerReward(const Box& box) {
    showImage(m_decorationPicture, iconOf(box.decoration));
    m_cashLabel->setString(fmt::format("{}x", box.cash));
}

void QVThanksLetterItem::onCellClick() {
    if (!m_box) return;
    // One reward at a time: while an earlier one is waiting in the session, no new exchange is
    // offered.
    if (gameSession()->getGiftCardReward()) {
        QVShowScrollingText::showKey("thanksletter_exist");
        return;
    }
    // Points into the static kBoxes, so the callbacks below can use it even after this page has
    // been given another box.
    const Box* box = m_box;
    Callback* onCancel = Callback::create([] { cancelBack(); });
    if (cards() < box->needCnt) {
        Dictionary* lacking = Dictionary::create();
        lacking->setInt(ItemId::kGiftCard, box->needCnt - cards());
        return QVWarnLayer::shared()->show(lacking, 0, Callback::create([box] { okBack(*box); }), onCancel);
    }
    QVConfirmLayer::ask(
        {.info = localized("thanksletter_exchagetip", box->needCnt, localized("Giftcard"), m_nameLabel->getString()),
         .onOk = Callback::create([box] { confirmOk(*box); }),
         .onCancel = onCancel,
         .onClose = onCancel},
        "normal");
}

void QVThanksLetterItem::okBack(const Box& box) {
    // The lacking cards are counted again at this moment, not taken from the number shown in the
    // question. Without a successful payment nothing is exchanged.
    if (payCashOrRecharge((box.needCnt - cards()) * kCashPerCard)) doGetGiftAction(box, true);
}

void QVThanksLetterItem::doGetGiftAction(const Box& box, bool useCash) {
    QVPopupManager::shared()->closePopup();
    // With cash all remaining cards go and the payment covers the rest; otherwise the full price
    // is taken in cards.
    activePlayer()->updatePlayerData(PlayerValue::kGiftCard, -(useCash ? cards() : box.needCnt));
    QVNetCommand* command = QVNetCommand::create(Command::kThanksLetter)
                                ->add("count", cards())
                                ->add("action", "exchangeGift")
                                ->add("useCash", useCash)
                                ->add("giftIndex", &box - kBoxes + 1);
    command->setSuccessCallback(Callback::create([](Ref* result) { cmdCallBack(static_cast<QVNetResult*>(result)); }));
    command->send();
}

void QVThanksLetterItem::cmdCallBack(QVNetResult* result) {
    Dictionary* gift = result->reply().dictionary("gift");
    // A reply without a gift ends here, with no message and no postman.
    if (!gift) return;
    QVShowScrollingText::showKey("exchangeGift_sucTip");
    // Comes before the new gift is stored, as setGiftCardReward() would otherwise replace one that
    // is still waiting.
    if (gameSession()->getGiftCardReward()) QVNpcManager::shared()->getGiftCardReward();
    gameSession()->setGiftCardReward(gift);
    QVNpcManager::shared()->addPostman(QVNpcManager::Delivery::Package);
}

}  // namespace Tolvane
