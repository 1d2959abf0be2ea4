/*
 * Sells the boxed animal on offer, shows the time left and lets the player swap the offer. Offers,
 * counts and end time live in the shared QVCircusManager, and refreshDate() redraws the dialog
 * from them. A purchase runs from onBuyClick() through the opening box to destroyAni(), which
 * sends the command and puts the animal in its house, and ends in onSuccessCallback(). A refresh
 * runs from onRefreshClick() through onRefreshCallback() to waitClick(). Trading is switched off
 * while either is under way.
 */
#include "View/Dlg/Circus/QVCircusLayer.h"

#include "Controller/PetManger.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVCircusManager.h"
#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Node/QVCircusNode.h"
#include "View/Node/QVPetNode.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kCommand[] = "CircusCmd";
constexpr char kTickName[] = "circusLastTime";

constexpr int kFreeRefreshes = 3;
constexpr int kRefreshCash = 2;
// The least time that the spinner turns after the reply, so that a quick answer does not make it
// flicker past.
constexpr float kRefreshSeconds = 1;

constexpr int kRemarks = 7;
constexpr float kRemarkSeconds = 4;
constexpr float kSilenceSeconds = 30;

constexpr Point kBoxOffset{10, -60};
constexpr Point kAnimalOffset{0, -60};

QVCircusManager& circus() {
    return *QVCircusManager::shared();
}

const QVAnimalDefault* animalOnOffer() {
    return QVDatabaseDefault::shared()->animalForKey(circus().getItemId());
}

// Takes nothing. It compares, and tells the player when the cash is short.
bool hasCash(int cash) {
    if (activePlayer()->playerPointIsEnough(cash)) return true;
    QVShowScrollingText::refuse(localized("moneyNotEnough"));
    return false;
}

}  // namespace

QVCircusLayer::QVCircusLayer() : SharedDialog("CricusPop.ccbi", "QVCircusLayer", PopupTag::kCircus) {
    setAllowCleanOnClose(false);  // it opens the animal book after it has closed
}

QVCircusLayer::~QVCircusLayer() = default;

void QVCircusLayer::bind(LayoutBindings& layout) {
    layout.member("closeLayer", m_closedPanel);
    layout.member("openLayer", m_openPanel);
    layout.member("titleLT", m_clock);
    layout.member("waitTimeLT", m_waitTime);
    layout.member("circusPlayLayer", m_ring);
    layout.member("circusBtn", m_ringMiddle);
    layout.member("buyNumLT", m_price);
    layout.member("coinSp", m_cashSign);
    layout.member("freeSpr", m_freeHint);
    layout.member("boxSpr", m_freeBox);
    layout.members("light", m_lamps, 0);
    layout.member("tiemsLb", m_freeRefreshes);
    layout.member("pointLayer", m_refreshPriceGroup);
    layout.member("pointLb", m_refreshPrice);
    layout.member("refreshEffects", m_spinner);
    layout.member("qipiaoLayer", m_bubble);
    layout.member("circusText", m_chatter);
    layout.member("anniuSpr", m_buyPicture);
    layout.member("buyBtn", m_buyButton);
    layout.member("refreshbtn", m_refreshButton);
    layout.member("closeBtn", m_closeButton);
    layout.member("emptyBtn", m_ownerButton);
    layout.button("onClose", this, &QVCircusLayer::onCircusPopClose);
    layout.button("onBuyClick", this, &QVCircusLayer::onBuyClick);
    layout.button("onRefreshClick", this, &QVCircusLayer::onRefreshClick);
    layout.button("onEmptyClick", this, &QVCircusLayer::onEmptyClick);
}

void QVCircusLayer::initialize() {
    // Touching down only changes the picture; the purchase itself starts in onBuyClick(), which
    // the layout binds.
    m_buyButton->addHandler(this, &QVCircusLayer::onBuyDownBtn, ControlEvent::TouchDown);
    m_refreshPrice->setString(std::to_string(kRefreshCash));
}

void QVCircusLayer::onActive() {
    m_boughtId = 0;
    m_bubble->setVisible(false);
    m_closeButton->setEnabled(true);
    // This comes before waitClick(), which redraws the box and the price from the current offer.
    circus().rotateOffer();
    waitClick();  // a close may have cut a refresh short
    // An end time that has already passed is shown as zero, not as a negative time.
    showTimeLeft(std::max(circus().endTime - CommUtil::secondNow(), 0));
    QVGameController::shared()->addGameTickQueue(kTickName, this);
    Scheduler::shared()->scheduleOnce(this, &QVCircusLayer::onEmptyClick, kSilenceSeconds);
    // If the circus is opened again before the animal book has appeared, the book must not come up
    // over it.
    unschedule(&QVCircusLayer::showAnimalBook);
}

// showAnimalBook() is not cancelled here, because it is the one timer that is meant to run after
// the dialog has closed.
void QVCircusLayer::onClose() {
    unschedule(&QVCircusLayer::onEmptyClick);
    unschedule(&QVCircusLayer::removeClick);
    unschedule(&QVCircusLayer::waitClick);
    QVGameController::shared()->removeGameTickQueue(kTickName);
}

void QVCircusLayer::onGameTick() {
    const int left = circus().endTime - CommUtil::secondNow();
    if (left >= 0) return showTimeLeft(left);
    // The dialog closes once the end time has passed, but stays open while a free animal is still
    // due.
    if (!QVCircusManager::givesFreeAnimal()) close();
}

void QVCircusLayer::showTimeLeft(int seconds) {
    m_clock->setString(CommUtil::getClockTimeString(seconds));
    // The second label gets hours and minutes only: 3725 seconds give 1 and 2, and the odd 5
    // seconds are dropped.
    m_waitTime->setString(
        localized("waitTimevalue", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute));
}

// Puts back all that a purchase or a refresh has changed: the owner's button, both trading
// buttons, the closed box and the prices.
void QVCircusLayer::refreshDate() {
    const bool isRunning = circus().isRunning();
    m_openPanel->setVisible(isRunning);
    m_closedPanel->setVisible(!isRunning);
    m_ownerButton->setVisible(true);
    enableTrading(true);
    showBox(false);
    showRefreshPrice();
    showPrice();
}

// Replaces whatever stands in the ring, so without an offer the ring stays empty. A box that is
// opening carries destroyAni() as its callback, and that is what carries the purchase on.
void QVCircusLayer::showBox(bool opening) {
    m_ring->removeAllChildren();
    const QVAnimalDefault* animal = animalOnOffer();
    if (!animal) return;
    QVCircusNode* box = QVCircusNode::create();
    box->setState(opening ? QVCircusNode::State::Effect : QVCircusNode::State::Idle, !opening,
                  opening ? Callback::create(this, &QVCircusLayer::destroyAni) : nullptr,
                  std::to_string(animal->animalJson));
    box->setPosition(m_ringMiddle->getPosition() + kBoxOffset);
    m_ring->addChild(box);
}

// Free with all five lamps lit, or when the manager grants a free animal whatever the lamps show.
bool QVCircusLayer::isNextFree() {
    return circus().purchaseCount == kLamps || QVCircusManager::givesFreeAnimal();
}

void QVCircusLayer::showPrice() {
    const QVAnimalDefault* animal = animalOnOffer();
    const bool isFree = isNextFree();
    m_price->setString(isFree ? localized("forFree") : std::to_string(animal ? animal->pointsValue : 0));
    m_cashSign->setVisible(!isFree);
    m_freeHint->setVisible(!isFree);
    isFree ? CommUtil::enableSprite(m_freeBox) : CommUtil::disableSprite(m_freeBox);
    // A count of 3 lights lamps 0 to 2, and a count of 5 lights them all.
    for (int lamp = 0; lamp < kLamps; ++lamp) m_lamps[lamp]->setVisible(lamp < circus().purchaseCount);
}

void QVCircusLayer::showRefreshPrice() {
    // After one refresh the label reads "2/3". After the third, nothing is left and the price
    // takes the label's place.
    const int freeLeft = kFreeRefreshes - circus().refreshCount;
    m_freeRefreshes->setString(fmt::format("{}/{}", freeLeft, kFreeRefreshes));
    m_freeRefreshes->setVisible(freeLeft > 0);
    m_refreshPriceGroup->setVisible(freeLeft <= 0);
}

void QVCircusLayer::enableTrading(bool enabled) {
    m_buyButton->setEnabled(enabled);
    m_refreshButton->setEnabled(enabled);
}

// Runs both on a click and on the timer. It and removeClick() schedule each other, so a remark
// stays for 4 seconds and the next follows 30 seconds later, until onClose() stops both.
void QVCircusLayer::onEmptyClick() {
    m_chatter->setString(localized(fmt::format("circusText{}", Random::between(1, kRemarks))));
    m_bubble->setVisible(true);
    Scheduler::shared()->scheduleOnce(this, &QVCircusLayer::removeClick, kRemarkSeconds);
}

void QVCircusLayer::removeClick() {
    m_bubble->setVisible(false);
    Scheduler::shared()->scheduleOnce(this, &QVCircusLayer::onEmptyClick, kSilenceSeconds);
}

void QVCircusLayer::onRefreshClick() {
    if (!hasCash(kRefreshCash)) return;
    // The buttons stay off until waitClick() reaches refreshDate(), so no second refresh or
    // purchase can start from them while the offer is changing.
    enableTrading(false);
    m_ring->setVisible(false);
    m_spinner->setVisible(true);
    m_spinner->runAction(turnForever(0.4f));

    QVNetCommand* command = QVNetCommand::create(kCommand)->add("action", "refresh");
    // The count is raised before the comparison, so refreshes 1 to 3 send a usecash of 0 and the
    // fourth sends and takes 2.
    if (++circus().refreshCount <= kFreeRefreshes) {
        command->add("usecash", 0);
    } else {
        command->add("usecash", std::to_string(kRefreshCash));
        activePlayer()->updatePlayerData(PlayerValue::kPoints, -kRefreshCash);
    }
    command->onSuccess(this, &QVCircusLayer::onRefreshCallback)->send();
    showRefreshPrice();
}

void QVCircusLayer::onRefreshCallback(QVNetResult* result) {
    circus().setOffers(result->reply().text("itemIds"));
    // The new offers are stored at once but drawn only when the spinner stops.
    Scheduler::shared()->scheduleOnce(this, &QVCircusLayer::waitClick, kRefreshSeconds);
}

// Ends the spinner and shows the ring again. onActive() uses it too, to bring the dialog to a
// known state.
void QVCircusLayer::waitClick() {
    m_spinner->stopAllActions();
    m_spinner->setVisible(false);
    m_ring->setVisible(true);
    refreshDate();
}

void QVCircusLayer::onBuyDownBtn() {
    showImage(m_buyPicture, "Circusbtn.png");
}

void QVCircusLayer::onBuyClick() {
    const QVAnimalDefault* animal = animalOnOffer();
    // isNextFree() is asked first, so a free animal never brings up the message about missing
    // cash.
    if (!circus().hasOffers() || !animal || !(isNextFree() || hasCash(animal->pointsValue))) return;
    const QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    // The house is asked before the box opens, so that nothing is started for an animal it would
    // not accept.
    if (!house || !house->acceptsOffer(true)) return;

    showImage(m_buyPicture, "Circusbtn2.png");
    m_ownerButton->setVisible(false);
    // The close button stays off until the server has confirmed the purchase in
    // onSuccessCallback().
    m_closeButton->setEnabled(false);
    enableTrading(false);
    showBox(true);
    QVAudioEngine::shared()->playEffect("AnimalBoxOpen");
}

// The box is open, and only now is the animal bought.
void QVCircusLayer::destroyAni() {
    const QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    const QVAnimalDefault* offer = animalOnOffer();
    // The house and the offer are looked up again, because the opening animation has run since
    // onBuyClick() checked them.
    if (!house || !offer) return close();
    const bool isPresent = QVCircusManager::givesFreeAnimal();
    const int present = isPresent ? PetManger::shared()->calFreeAnimalId() : 0;
    const int character = PetManger::getAnimalPropertyType();
    // An id of 0 means that there is no special present, and the animal on offer is given instead.
    m_boughtId = present != 0 ? present : offer->id;

    QVNetCommand* command = QVNetCommand::create(kCommand)
                                ->add("action", "buy")
                                ->add("dataid", std::to_string(house->getModel()->dataid))
                                ->add("character", character)
                                ->add("itemId", std::to_string(m_boughtId))
                                ->add("index", circus().getOfferIndex());
    if (isPresent) command->add("useGuide", "1");
    command->onSuccess(this, &QVCircusLayer::onSuccessCallback)->send();

    // This must be asked before the count goes up. At a count of 4 the purchase is paid, but after
    // the increase to 5 it would look free.
    if (!isNextFree()) activePlayer()->updatePlayerData(PlayerValue::kPoints, -offer->pointsValue);
    // The count runs from 0 to 5 and then starts again: the free purchase at 5 gives 6 % 6 = 0,
    // and the lamps go out. An animal from givesFreeAnimal() moves the count as well.
    circus().purchaseCount = (circus().purchaseCount + 1) % (kLamps + 1);
    updateNewAnimal(m_boughtId, character);
    QVStaticData::shared()->setIsFreeOpenCircus(0);
    showPrice();
    showYoungAnimal(m_boughtId);
}

// The animal enters the house at once, without waiting for the server's reply.
void QVCircusLayer::updateNewAnimal(int animalId, int character) {
    QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    if (!house) return;
    circus().setPlacementFlag();
    house->addNewAnimal(animalId, character);
}

void QVCircusLayer::showYoungAnimal(int animalId) {
    QVPetNode* young = QVPetNode::create();
    young->setState("Little_", QVDatabaseDefault::shared()->animalForKey(animalId)->name, QVPetNode::State::Idle, true);
    young->setPosition(m_ringMiddle->getPosition() + kAnimalOffset);
    // The box goes first, so that the young animal stands alone in the ring.
    m_ring->removeAllChildren();
    m_ring->addChild(young);
}

// The reply brings the next offers and a new end time. Trading stays off, so only another opening
// of the dialog allows another purchase.
void QVCircusLayer::onSuccessCallback(QVNetResult* result) {
    circus().setOffers(result->reply().text("itemIds"));
    circus().endTime = result->reply().intValue("endTime");
    m_closeButton->setEnabled(true);
}

void QVCircusLayer::onCircusPopClose() {
    // The dialog closes before the book is told, and the delay leaves the player time to see the
    // new animal. m_boughtId is 0 if nothing was bought since the opening.
    close();
    if (QVAnimalBookLayer::shared()->collect(m_boughtId))
        Scheduler::shared()->scheduleOnce(this, &QVCircusLayer::showAnimalBook, QVAnimalBookLayer::kOpeningDelay);
}

void QVCircusLayer::showAnimalBook() {
    QVAnimalBookLayer::shared()->open();
}

}  // namespace Tolvane
