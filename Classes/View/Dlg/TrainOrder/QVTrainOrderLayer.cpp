/*
 * Runs the dialog in which a train's boxes are loaded and the train is sent off or given up.
 * onActive resets the dialog, draws the boxes and registers with the game tick and the shared
 * QVTrainOrderUtil; onClose undoes both registrations. A tap on a box goes to selectBox, which
 * opens its details or thanks its helper, and leaves the index in m_selected for the load and help
 * buttons. The box data lives in the session, so a change there shows only after drawBox or
 * refreshBox, and updateLoadStatus has to follow to keep the finish button right.
 */
#include "View/Dlg/TrainOrder/QVTrainOrderLayer.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGlobalActivityController.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/OrderUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Dlg/OrderCar/OrderLabels.h"
#include "View/Dlg/TrainOrder/QVTrainOrderUtil.h"
#include "View/Dlg/TrainScore/TrainScoreUI.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoTrain.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

using Train = QVTrainOrderUtil;

constexpr char kTickName[] = "OrderTrain";
constexpr int kMaxBoxes = 12;
constexpr int kBoxesPerRow = 4;
constexpr int kMaxMarks = 3;
constexpr int kLeastScore = 15;
constexpr int kMostScore = 30;
constexpr int kPulseTag = 1;
constexpr float kBoxScale = 0.9f;
constexpr Point kBoxIconPosition{50, 69};
constexpr int kBoxIconTag = 40;  // the cargo's picture, or the helper's
constexpr int kBoxCountTag = 41;

constexpr std::pair<int, const char*> kTicketImages[] = {
    {ItemId::kGreenTicket, "greenTicket.png"},
    {ItemId::kBlueTicket, "blueTicket.png"},
    {ItemId::kPinkTicket, "pinkTicket.png"},
    {ItemId::kGoldTicket, "goldTicket.png"},
};

const QVGameSession::Orders& getTrainOrderList() {
    return gameSession()->getTrainOrderlist();
}

Dictionary* trainReward() {
    return Train::parseCargoStr(gameSession()->getTrainOrderReward(), Train::Text::Reward);
}

int secondsLeft() {
    return secondsUntilEnd(gameSession()->getTrainOrderStart(), Train::kStaySeconds, CommUtil::getCurrentTime());
}

int markedCount() {
    return static_cast<int>(
        std::ranges::count_if(getTrainOrderList(), [](const QVUserOrder* box) { return box->helped == 1; }));
}

// True for an empty list as well, since no box fails the test.
bool isAllLoaded() {
    return std::ranges::all_of(getTrainOrderList(), Train::isLoaded);
}

// A train can be given up only while it is untouched: one box that is loaded, marked for help or
// still being loaded rules it out.
bool canGiveUp() {
    return std::ranges::none_of(getTrainOrderList(), Train::isLoaded) && markedCount() == 0 &&
           !Train::shared()->isLoadingAny();
}

bool awaitsThanks(const QVUserOrder& box) {
    return box.helped_uid != 0 && !isOnFriendsFarm();
}

// Dips once, unless it is still at it.
void pulseOnce(Node& node, float restingScale) {
    if (node.getActionByTag(kPulseTag)) return;
    node.runAction(act::sequence({act::scaleTo(0.1f, restingScale * 0.8f), act::scaleTo(0.1f, restingScale)}),
                   kPulseTag);
}

// Does nothing unless the current activity is the train one. Each train sent off adds one to both
// totals.
void countForGlobalActivity() {
    QVGlobalActivityController* activity = QVGlobalActivityController::shared();
    if (activity->activityName != "trainOrder") return;
    ++activity->userNum;
    ++activity->totalPoints;
}

}  // namespace

QVTrainOrderLayer::QVTrainOrderLayer()
    : SharedDialog("trainOrderUI.ccbi", "QVTrainOrderLayer", PopupTag::kTrainOrder) {}

void QVTrainOrderLayer::bind(LayoutBindings& layout) {
    layout.member("askHelpBtn", m_askHelpButton);
    layout.member("finishAllBtn", m_finishButton);
    layout.member("leftTimeTF", m_leftTimeLabel);
    layout.member("coinNumTF", m_coinLabel);
    layout.member("expNumTF", m_expLabel);
    layout.member("totalExpTF", m_totalExpLabel);
    layout.member("trainScoreTxt", m_scoreLabel);
    layout.member("expImg", m_expImage);
    layout.member("ticketImg", m_ticketImage);
    layout.member("imgIcon", m_cargoIcon);
    layout.member("singleLayer", m_singleLayer);
    layout.member("allLayer", m_allLayer);
    layout.button("onCloseBtnClick", this, &QVTrainOrderLayer::onCloseButtonClick);
    layout.button("onloadCargoClick", this, &QVTrainOrderLayer::onloadCargoClick);
    layout.button("onAskHelpClick", this, &QVTrainOrderLayer::onAskHelpClick);
    layout.button("onFinishAllClick", this, &QVTrainOrderLayer::onFinishAllClick);
}

// Call this before the dialog opens: updateLoadStatus, run from onActive, already uses m_train and
// goes without it if there is none.
void QVTrainOrderLayer::initData(QVIsoEntity* station, QVIsoTrain* train) {
    m_station = station;
    m_train = train;
    Train::shared()->setbuilding(station);
}

void QVTrainOrderLayer::onActive() {
    m_askHelpButton->setVisible(!isOnFriendsFarm());
    m_allLayer->setVisible(!isOnFriendsFarm());
    m_singleLayer->setVisible(false);
    // A pulse that was cut short could have left the icon below its full size.
    m_cargoIcon->setScale(1);
    m_totalExpLabel->setString(trainReward()->text(Reward::kExp));
    // The plain ticket and the disabled experience image are set first, because updateLoadStatus
    // below may replace them when all boxes are loaded.
    showImage(m_ticketImage, "randomTicket.png");
    CommUtil::disableSprite(m_expImage);
    // Fills in the time and the score now, rather than at the first tick.
    onGameTick();
    updateLoadStatus();
    buildBoxes();
    QVGameController::shared()->addGameTickQueue(kTickName, this);
    Train::shared()->settrainLayer(this);
}

void QVTrainOrderLayer::onClose() {
    QVGameController::shared()->removeGameTickQueue(kTickName);
    Train::shared()->settrainLayer(nullptr);
}

void QVTrainOrderLayer::onGameTick() {
    m_leftTimeLabel->setString(CommUtil::getClockTimeString(secondsLeft()));
    m_scoreLabel->setString(std::to_string(caculateScore()));
}

// Gives 15 points plus one for each hour left, counting a started hour as a whole one, up to 30.
// With 9000 seconds left, 150 minutes give 15 + 2 + 1 = 18. Seconds short of a full minute are
// dropped, so 59 seconds give 15.
int QVTrainOrderLayer::caculateScore() {
    const int minutes = secondsLeft() / 60;
    return std::min(kLeastScore + minutes / 60 + (minutes % 60 > 0 ? 1 : 0), kMostScore);
}

void QVTrainOrderLayer::buildBoxes() {
    // The list is emptied along with the sprites, so that each new sprite lands at the index of
    // its box.
    for (Sprite* box : std::exchange(m_boxes, {})) box->removeFromParent();
    for (int index = 0; index < kMaxBoxes && Train::boxAt(index); ++index) {
        Sprite* box = m_boxes.emplace_back(Sprite::create());
        const int row = index / kBoxesPerRow;
        const int column = index % kBoxesPerRow;
        // Index 5, for example, is row 1, column 1, and lands at (250, 336).
        box->setPosition(125 + 125 * column, 472 - 136 * row);
        box->addName("box" + std::to_string(index + 1));
        // The index is also the sprite's tag, which onTouchBegan reads back to learn which box was
        // tapped.
        getNode()->addChild(box, 0, index);
        drawBox(index);
    }
}

void QVTrainOrderLayer::drawBox(int index) {
    Sprite& picture = *m_boxes[index];
    const QVUserOrder* box = Train::boxAt(index);
    // One sprite serves all states of its box, so the old labels, a running pulse and the scale it
    // had reached are cleared before the new state is drawn.
    picture.removeAllChildren();
    picture.stopAllActions();
    picture.setScale(kBoxScale);
    // A box that is being loaded shows the closed picture alone; its next state appears when it is
    // drawn again.
    if (Train::shared()->isLoading(box)) return showImage(&picture, "closeLabel.png");

    showImage(&picture, Train::getCargoType(box));
    if (!Train::isLoaded(box)) {
        const ItemAmount cargo = OrderUtil::firstInputOf(*box);
        addOrderPicture(picture, iconOf(cargo.id), kBoxIconPosition, 0.6f)->setTag(kBoxIconTag);
        addOrderLabel(picture, std::to_string(cargo.count), 25, {70, 38})->setTag(kBoxCountTag);
    } else if (awaitsThanks(*box)) {
        Sprite* helper = addOrderPicture(picture, "friendPicture.png", kBoxIconPosition, 0.8f);
        helper->setTag(kBoxIconTag);
        addOrderPicture(*helper, "sendThankLetter.png", {0, 150}, 0.7f)->setAnchorPoint({0.4f, 1.6f});
        // This pulse has no end of its own. It runs until the box is redrawn, as happens in
        // thankHelper.
        picture.runAction(pulseForever(kBoxScale * 1.1f, kBoxScale, 0.9f));
    }
}

void QVTrainOrderLayer::refreshBox(int index) {
    if (index >= std::ssize(m_boxes)) return;
    drawBox(index);
    // The details on show describe the box as it was before the change, so they are hidden.
    if (index == m_selected) m_singleLayer->setVisible(false);
    updateLoadStatus();
}

// An index without a sprite, negative ones included, gives a default Point.
Point QVTrainOrderLayer::getOrderBoxPosition(int index) const {
    return index >= 0 && index < std::ssize(m_boxes) ? m_boxes[index]->worldBoundingBox().center() : Point{};
}

bool QVTrainOrderLayer::onTouchBegan(Touch* touch) {
    const auto touched =
        std::ranges::find_if(m_boxes, [touch](Sprite* box) { return CommUtil::isTouchInside(box, touch); });
    if (touched != m_boxes.end()) selectBox((*touched)->getTag());
    return true;
}

void QVTrainOrderLayer::selectBox(int index) {
    const QVUserOrder* box = Train::boxAt(index);
    if (!box || Train::shared()->isLoading(box)) return;
    m_selected = index;
    // On a friend's farm only a box marked for help can be used; on the player's own farm none is
    // off limits.
    const bool isOffLimits = isOnFriendsFarm() && box->helped != 1;
    const bool canLoad = !isOffLimits && !Train::isLoaded(box);
    m_singleLayer->setVisible(canLoad);
    if (canLoad) {
        showDetails(index);
    } else if (awaitsThanks(*box)) {
        thankHelper(index);
    }
    // The pulse has to come last, since thankHelper redraws the box and that stops its actions.
    if (!isOffLimits) pulseOnce(*m_boxes[index], kBoxScale);
}

void QVTrainOrderLayer::showDetails(int index) {
    const QVUserOrder& box = *Train::boxAt(index);
    const Dictionary* reward = Train::parseCargoStr(box.order_output, Train::Text::Reward);
    m_coinLabel->setString(reward->text(Reward::kCoin));
    m_expLabel->setString(reward->text(Reward::kExp));

    const ItemAmount cargo = OrderUtil::firstInputOf(box);
    showImage(m_cargoIcon, iconOf(cargo.id));
    showStockUnder(*m_cargoIcon, cargo);
    pulseOnce(*m_cargoIcon, 1);
    updateAskHelpButton();
}

void QVTrainOrderLayer::thankHelper(int index) {
    QVUserOrder& box = *Train::boxAt(index);
    // Zeroing the helper before the redraw makes awaitsThanks false, so the letter disappears and
    // a second tap sends no second thanks.
    const int helper = std::exchange(box.helped_uid, 0);
    QVNetCommand::create(Command::kThanksLetter)
        ->add("action", "sendLetter")
        ->add("count", activePlayer()->giftCard)
        ->add("dataid", box.dataid)
        ->add("fgameuid", helper)
        ->send();
    QVShowScrollingText::sendLetterAction(localized("thanksletter_msg", helper));
    drawBox(index);
}

// Needs m_selected to name an existing box, which the paths from selectBox and onAskHelpClick have
// checked. The 3 in the title is plain text and has to change together with kMaxMarks.
void QVTrainOrderLayer::updateAskHelpButton() {
    m_askHelpButton->setTitle(localized("AskForHelp") + "(" + std::to_string(markedCount()) + "/3)");
    m_askHelpButton->setEnabled(Train::boxAt(m_selected)->helped != 1 && markedCount() < kMaxMarks);
}

void QVTrainOrderLayer::updateLoadStatus() {
    m_finishButton->setEnabled(isAllLoaded() || canGiveUp());
    if (!isAllLoaded()) return;
    CommUtil::enableSprite(m_expImage);
    const Dictionary& items = trainReward()->section(Reward::kPackage);
    for (const auto& [ticket, image] : kTicketImages) {
        // A certain ticket is shown only if it is the sole item in the package; otherwise the
        // picture set in onActive stays.
        if (items.count() == 1 && items.contains(ticket)) showImage(m_ticketImage, image);
    }
    if (m_train) m_train->showLoaded();
}

void QVTrainOrderLayer::onloadCargoClick() {
    OrderUtil::report("trainbox");
    const QVUserOrder* box = Train::boxAt(m_selected);
    if (!box) return;
    // loadCargo is given no box, so the selection is handed over before it is called.
    Train::shared()->setselectIndex(m_selected);
    const ItemAmount cargo = OrderUtil::firstInputOf(*box);
    if (missingOf(cargo) == 0) return Train::shared()->loadCargo(false);

    Dictionary* missing = Dictionary::create();
    // Only the shortfall is listed: a box that asks for 5 with 3 in stock gives 2.
    missing->setInt(cargo.id, missingOf(cargo));
    QVWarnLayer::shared()->show(m_station, missing, true, true);
}

void QVTrainOrderLayer::onAskHelpClick() {
    OrderUtil::report("trainask");
    QVUserOrder* box = Train::boxAt(m_selected);
    if (!box) return;
    // Set without waiting for the server, so the redraw and the count on the button already
    // include this mark.
    box->helped = 1;
    drawBox(m_selected);
    updateAskHelpButton();
    // A mark rules out giving up, so the finish button may have to be disabled.
    updateLoadStatus();
    OrderUtil::commandFor(OrderCommand::kMark, *box)->send();
}

void QVTrainOrderLayer::onFinishAllClick() {
    OrderUtil::report("trainok");
    close();
    // updateLoadStatus enables the button in two cases, and this test tells them apart: an
    // untouched train is given up after a question, while a loaded one leaves at once.
    if (!canGiveUp()) return sendTrainOff();
    QVConfirmLayer::ask(
        {.info = localized("giveUpTrainOrder"), .onOk = Callback::create(this, &QVTrainOrderLayer::giveUpTrain)});
}

void QVTrainOrderLayer::giveUpTrain() {
    if (m_train) m_train->trainLeave(QVTrainNode::State::LeaveEmpty);
    Train::giveUp(true);
}

void QVTrainOrderLayer::sendTrainOff() {
    // The flag stays down until onRewardReply has taken in the next train.
    Train::shared()->setorderDataExist(false);
    if (m_train) m_train->trainLeave(QVTrainNode::State::Leave);
    Dictionary* reward = trainReward();
    reward->setInt(Reward::kTrainScore, caculateScore());  // only shown: the server keeps the score
    Train::shared()->flyEach(*reward);

    QVNetCommand::create(OrderCommand::kGetReward)
        ->add("ordertype", OrderKind::kTrain)
        ->onSuccess(this, &QVTrainOrderLayer::onRewardReply)
        ->send();
    TrainScoreUI::shared()->setscoreChanged(1);
    countForGlobalActivity();
}

void QVTrainOrderLayer::onRewardReply(QVNetResult* result) {
    gameSession()->publicMerchants(MissionId::kTrainOrder);
    // The next train is stored before the flag goes up again, so that code which tests the flag
    // doesn't meet the old order.
    Train::takeNextTrain(result->reply().section("Train"));
    Train::shared()->setorderDataExist(true);
}

}  // namespace Tolvane
