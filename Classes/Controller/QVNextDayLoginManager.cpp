/*
 * Runs the mystery box from arming to removal, with its deadline and state kept in QVStaticData.
 * setData() arms it, start() reveals it and starts a tick each second, and the tick that finds the
 * time over turns the box to its ready state. addNewAnimal() opens it, tells the server and the
 * zoo house about the animal, and the end of the opening animation removes the box. The box view
 * is looked up afresh at each step, so a missing one is tolerated.
 */
#include "Controller/QVNextDayLoginManager.h"

#include "Controller/PetManger.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Text/Label.h"
#include "Tutorial/QVTAction.h"
#include "Util/CommUtil.h"
#include "Util/QVStaticData.h"
#include "Util/TimeUnits.h"
#include "Util/UIUtil.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Iso/QVIsoUnmoveable.h"

namespace Tolvane {
namespace {

// These numbers are what QVStaticData stores, so renumbering them would change the meaning of a
// saved state.
enum Chance { kNeverArmed = 0, kArmed = 1, kOpened = 3 };

constexpr int kWaitSeconds = 24 * 60 * 60;
constexpr int kCountdownOver = -1;
constexpr int kAnimalLevel = 3;
constexpr int kFallbackAnimal = 10019;

QVIsoUnmoveable* boxView() {
    return dynamic_cast<QVIsoUnmoveable*>(QVTAction::firstViewOf(ItemId::kMysteryBox));
}

// Null on a friend's farm, for a box that was never armed or is already opened, when no box stands
// there, and when its picture already shows. The last case keeps a repeated start() from adding a
// second countdown.
QVIsoUnmoveable* boxToReveal() {
    const int chance = QVStaticData::shared()->getChanceToOpenMys();
    if (QVGameController::shared()->isVisitFriendHome() || chance == kNeverArmed || chance == kOpened) return nullptr;
    QVIsoUnmoveable* box = boxView();
    // Makes sure of the skin before its visibility is read.
    if (box) box->_initSkin();
    return box && !box->getSkinNode()->isVisible() ? box : nullptr;
}

}  // namespace

void QVNextDayLoginManager::setData() {
    // The end is stored, not the time left, so the wait goes on while the game is closed: armed at
    // 1000, the box is ready at 87400.
    QVStaticData::shared()->setLastTimeOfMysterious(CommUtil::getCurrentTime() + kWaitSeconds);
    QVStaticData::shared()->setChanceToOpenMys(kArmed);
}

void QVNextDayLoginManager::start() {
    QVIsoUnmoveable* box = boxToReveal();
    Gui::shared()->updateNextDayLayer(box != nullptr);
    if (!box) return;
    box->getSkinNode()->setVisible(true);

    m_countdown = Label::create("", kGameFont, 25, {200, 50});
    UIUtil::standardLabelTTF(m_countdown);
    m_countdown->addName("mysteryBoxCountdown");
    m_countdown->setPositionY(80);
    // As a child of the box, the label goes when the box goes; m_countdown is weak and then turns
    // null.
    box->addChild(m_countdown, 0, ItemId::kMysteryBox);
    // If the wait is already over, the first tick goes straight to the ready state.
    Scheduler::shared()->schedule(this, &QVNextDayLoginManager::onGameTick, 1);
}

int QVNextDayLoginManager::getSecondsLeft() {
    return secondsUntil(QVStaticData::shared()->getLastTimeOfMysterious(), CommUtil::getCurrentTime());
}

// With one second left the clock still shows; at zero the label is emptied and the lines below end
// the countdown for good.
void QVNextDayLoginManager::onGameTick() {
    const int secondsLeft = getSecondsLeft();
    const std::string clock = secondsLeft >= 1 ? CommUtil::getClockTimeString(secondsLeft) : "";
    if (m_countdown) m_countdown->setString(clock);
    if (secondsLeft >= 1) return Gui::shared()->updateNextDayLeftTime(clock);

    Gui::shared()->updateNextDayLayer(false);
    QVStaticData::shared()->setLastTimeOfMysterious(kCountdownOver);
    setSpinState(QVDecorationNode::State::Ready);
    Scheduler::shared()->unschedule(this, &QVNextDayLoginManager::onGameTick);
}

void QVNextDayLoginManager::setSpinState(QVDecorationNode::State state, Callback* onEnd) {
    const QVIsoUnmoveable* box = boxView();
    auto* picture = box ? dynamic_cast<QVDecorationNode*>(box->getSkinNode()) : nullptr;
    // Without a box, or with a picture of another type, nothing plays and `onEnd` is not passed
    // on.
    if (picture) picture->setState_Decoration(kSkeleton, state, true, onEnd);
}

void QVNextDayLoginManager::addNewAnimal() {
    // The box is removed from the animation's callback, so it stays on the map while it opens.
    setSpinState(QVDecorationNode::State::Open, Callback::create(this, &QVNextDayLoginManager::delIsoUnmoveBuilding));
    QVAudioEngine::shared()->playEffect("AnimalBoxOpen");
    QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    // The state turns to kOpened only past this point.
    if (!house) return;

    const int character = PetManger::getAnimalPropertyType();
    const int drawn = PetManger::randDifLevelItem(ItemId::kCircusAnimal, kAnimalLevel);
    // A draw of 0 stands for no animal, and the fallback takes its place.
    const int animalId = drawn != 0 ? drawn : kFallbackAnimal;
    QVNetCommand::create("CircusCmd")
        ->add("action", "buy")
        ->add("dataid", std::to_string(house->getModel()->dataid))
        ->add("character", character)
        ->add("itemId", std::to_string(animalId))
        ->add("useGuide", "2")
        ->send();
    // The house gets the same animal and character that the command carries, so that farm and
    // server agree.
    house->addNewAnimal(animalId, character);
    // The book opens only if collect() returns true, and a little later.
    if (QVAnimalBookLayer::shared()->collect(animalId)) {
        Scheduler::shared()->scheduleOnce(this, &QVNextDayLoginManager::showAnimalBook, 1.5f);
    }
    // From now on boxToReveal() refuses the box.
    QVStaticData::shared()->setChanceToOpenMys(kOpened);
    Gui::shared()->updateNextDayLayer(false);
}

void QVNextDayLoginManager::delIsoUnmoveBuilding() {
    // Runs after the animation, when the box may already be gone.
    if (QVIsoUnmoveable* box = boxView()) activePlayer()->removeQVIsoEntity(box, true);
}

void QVNextDayLoginManager::showAnimalBook() {
    QVAnimalBookLayer::shared()->open();
}

void QVNextDayLoginManager::setIsGetData(const Dictionary* data) {
    if (!data) return;
    const RefPtr<Dictionary> copy = Dictionary::create();
    // Copies entry by entry into a new dictionary, so keys that the caller sets or removes later
    // do not show here.
    for (const auto& [key, value] : *data) copy->set(key, value);
    m_isGetData = copy;
    m_isGet = copy->text("isGet");
}

}  // namespace Tolvane
