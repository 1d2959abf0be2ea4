/*
 * Runs the event in which helpers fill slots until the player can take the horse. The progress
 * lies in the session's event data and not in the dialog: helperIn() reads a slot,
 * getRainbowHorseState() counts the filled ones, and showProgress() redraws everything from them.
 * A change must therefore reach the data before showProgress() is called. Buying a helper and
 * taking the horse change the local data first and then send kCommand, without waiting for an
 * answer.
 */
#include "View/Dlg/RainbowHorse/RainBowHorseLayer.h"

#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVUtilies.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/FriendSelect/FriendSelectUI.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVRainBowHorseNode.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kCommand[] = "other/rainbowHorse";
constexpr char kTickName[] = "rainbowHorse";
constexpr Point kHorsePosition{520, 150};

// Without event data this is an empty dictionary, so its readers need no check of their own.
const Dictionary& event() {
    return Dictionary::orEmpty(gameSession()->getRainbowHorseData());
}

// None for an open slot.
const Dictionary* helperIn(int slot) {
    return event().section("friendData").dictionary(slot);
}

// The words "null" and "NULL" count as no name too: a helper with the name "NULL" and the gameuid
// "1234" is shown as "1234".
std::string nameOf(const Dictionary& helper) {
    const std::string& name = helper.text("name");
    return name.empty() || name == "null" || name == "NULL" ? helper.text("gameuid") : name;
}

// Takes the first building of the event off the stage. Nothing happens if there is none, or if its
// view is of another class.
void removeEventBuilding() {
    const auto views = QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kRainbowHorseBuilding);
    if (auto* building = views.empty() ? nullptr : dynamic_cast<QVIsoUnmoveable*>(views.front()))
        building->destorySelf();
}

}  // namespace

RainBowHorseLayer::RainBowHorseLayer()
    : SharedDialog("rainbowHorse.ccbi", "RainBowHorseLayer", PopupTag::kRainbowHorse) {}

RainBowHorseLayer::~RainBowHorseLayer() = default;

// The state is the number of filled slots, whichever they are: helpers in the first and the last
// slot alone give 2. The horse is drawn by this number.
int RainBowHorseLayer::getRainbowHorseState() {
    int helpers = 0;
    for (int slot = 0; slot < kSlots; ++slot) helpers += helperIn(slot) ? 1 : 0;
    return helpers;
}

// Replaces the session's event data with a sample in which no slot has a helper, so the state is
// 0.
void RainBowHorseLayer::test() {
    Dictionary* helpers = Dictionary::create();
    for (int slot = 0; slot < kSlots; ++slot) helpers->setText(slot, "");
    Dictionary* sample = Dictionary::create();
    sample->set("friendData", helpers);
    sample->setText("price", "30");
    sample->setText("leftTime", "1395849600");
    gameSession()->setRainbowHorseData(sample);
}

void RainBowHorseLayer::bind(LayoutBindings& layout) {
    // The number in a member's name is the slot's index, here and in friendData, and counts from
    // 0.
    for (int number = 0; Slot & slot : m_slots) {
        layout.member("friendBtn", number, slot.portrait);
        layout.member("m_nameTTF", number, slot.name);
        layout.member("buyLayer", number, slot.offer);
        layout.member("m_priceTTF", number, slot.price);
        ++number;
    }
    layout.member("m_timeTTF", m_timeLeft);
    layout.member("m_infoTTF3", m_hint);
    layout.member("m_askBtnTTF", m_askText);
    layout.member("horseLayer", m_horseHolder);
    layout.button("onCloseBtn", this, &RainBowHorseLayer::onCloseButtonClick);
    layout.button("onBuyFriendClick", this, &RainBowHorseLayer::onBuyFriendClick);
    layout.button("onAskBtn", this, &RainBowHorseLayer::onAskBtn);
}

void RainBowHorseLayer::onActive() {
    // The layout is kept between shows, so the horse of the last show may still be in the holder.
    m_horseHolder->removeAllChildren();
    m_horse = QVRainBowHorseNode::create();
    m_horse->setPosition(kHorsePosition);
    m_horseHolder->addChild(m_horse);
    // Needs m_horse, whose state it sets, so the horse is created first.
    showProgress();
    onGameTick();
    // An event that is over shows no time, and needs no ticks.
    if (secondsUntil(event().intValue("endtime"), CommUtil::getCurrentTime()) >= 1)
        QVGameController::shared()->addGameTickQueue(kTickName, this);
}

void RainBowHorseLayer::onGameTick() {
    // Stays at 0 once the event has ended, so an open dialog does not count into negative time.
    const int left = std::max(secondsUntil(event().intValue("endtime"), CommUtil::getCurrentTime()), 0);
    m_timeLeft->setString(localized("SpecialLbTime") + CommUtil::getClockTimeString2(left));
}

void RainBowHorseLayer::onClose() {
    QVGameController::shared()->removeGameTickQueue(kTickName);
}

void RainBowHorseLayer::showProgress() {
    for (int slot = 0; slot < kSlots; ++slot) showSlot(m_slots[slot], helperIn(slot));
    m_hint->setString(localized(canGetHorse() ? "rainbowHorseAct7" : "rainbowHorseAct10"));
    m_askText->setString(localized(canGetHorse() ? "rainbowHorseAct6" : "invite"));
    m_horse->setState(getRainbowHorseState(), true);
}

// An open slot shows its price and a portrait that can be tapped; a filled one shows the helper's
// name, and its portrait is disabled. Both cases set every part, because a slot can change while
// the dialog is open.
void RainBowHorseLayer::showSlot(const Slot& slot, const Dictionary* helper) {
    slot.offer->setVisible(!helper);
    slot.name->setVisible(helper != nullptr);
    slot.portrait->setEnabled(!helper);
    if (helper) {
        slot.name->setString(nameOf(*helper));
        showBackground(slot.portrait,
                       helper->intValue("gameuid") == kNpcGameUid ? "npc_head_img.png" : "friendPicture.png");
    } else {
        slot.price->setString(event().text("cost_config"));
        showBackground(slot.portrait, "horseHelperWanted.png");
    }
}

// The buttons' tags count from 1.
void RainBowHorseLayer::onBuyFriendClick(Node* sender) {
    Dictionary* helpers = event().dictionary("friendData");
    // The slots are checked before the payment, so nothing is charged when there is no list to put
    // the helper into.
    if (!helpers || !payCashOrRecharge(event().intValue("cost_config"))) return;
    Dictionary* standIn = Dictionary::create();
    standIn->setInt("gameuid", kNpcGameUid);
    standIn->setText("name", "BUSH");
    // The third button has tag 3 and fills slot 2.
    helpers->set(sender->getTag() - 1, standIn);
    // If this helper was the last one needed, the hint and the button's text change here to those
    // for taking the horse.
    showProgress();
    QVNetCommand::create(kCommand)->add("action", "request")->send();
}

// One button with three uses, tried in this order: take the horse, log in, choose friends. A tap
// that starts the login returns without opening the friend list.
void RainBowHorseLayer::onAskBtn() {
    if (canGetHorse()) return takeHorse();
    if (!QVUtilies::fbIsLogin()) return QVUtilies::fbLogin();
    // Set before open(), so that the mode is in place when the list appears.
    FriendSelectUI::shared()->selectMode = "rainbowhorse";
    FriendSelectUI::shared()->open();
}

void RainBowHorseLayer::takeHorse() {
    QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    // Checked before anything is changed: without a house that accepts the horse the tap does
    // nothing, and the horse can still be taken later.
    if (!house || !house->acceptsPrize()) return;
    PetManger::shared()->setRainbowHorseFlag();
    house->addNewAnimal(ItemId::kRainbowHorse, PetManger::getAnimalPropertyType());
    // Marks the horse as taken in the local event data, ahead of the command to the server.
    gameSession()->getRainbowHorseData()->setText("getHorse", "1");
    removeEventBuilding();
    // The dataid tells the server which house the horse went into.
    QVNetCommand::create(kCommand)->add("action", "getRainbowHorse")->add("dataid", house->getModel()->dataid)->send();
    // May drop this dialog's layout, so nothing below touches its nodes; the popup itself stays
    // valid until the end of the frame.
    close();
    // The book opens only if collect() returns true for the horse.
    if (QVAnimalBookLayer::shared()->collect(ItemId::kRainbowHorse)) QVAnimalBookLayer::shared()->open();
}

}  // namespace Tolvane
