/*
 * Turns dice rolls into touches, keys and lapses of time on the running game. `act` picks one
 * event; many of them choose a target among the controls and map objects and hand it to `touch`,
 * `press` and `follow`, which feed the game driver and run frames in between. Counts of what was
 * used, shared by the choice of controls and by boredom, push the play towards what it has met
 * less. `findWayHome` works apart from that until the farm is at rest, and `canDragMap` builds on
 * it. The rolls come from one die, so an extra roll anywhere changes the rest of the game.
 */
#include "Support/RandomPlayer.h"

#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Ext/NativeEntry.h"
#include "Ext/QVViewport.h"
#include "Gestures.h"
#include "Input/Input.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetController.h"
#include "Scene/Director.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/Language/QVLanguageLayer.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/QVGameScene.h"
#include "Widget/MenuItem.h"
#include "Widget/TableView.h"

namespace support {
namespace {

using namespace engine;
using namespace Tolvane;
using namespace std::chrono_literals;

// Ten frames follow each try, so the search gives up after some 800 frames, besides those that its
// own touches take.
constexpr int kTriesToGetHome = 80;
constexpr int kShortestPressFrames = 2;  // 60 ms
constexpr int kLongestPressFrames = 8;   // 250 ms
constexpr float kFingerStep = 10;        // points an event
constexpr int kMovesPerFrame = 2;
constexpr int kLongestPause = 6;  // frames; a dialog takes six to open, so many touches meet one that is still moving
constexpr int kNeighbours[] = {3006, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011};
// Besides a plain name and a lone space: texts that upset code which reads input as a format,
// markup, a list or a number, letters of several bytes, and one that is overlong.
constexpr const char* kTexts[] = {"4003",     "Rose",          " ",
                                  "%s%n{}{",  "<a b=\"&'\\>",  "ไร่ 农场 🐄",
                                  "a:1,b:2,", "-999999999999", "a name that is far too long for any box"};

template <class... Args>
void note(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print("{}\n", fmt::format(format, std::forward<Args>(args)...));
    // Without this, the last lines would still be in the buffer when the process crashes, and
    // those are the ones that matter.
    std::fflush(stdout);
}

Rect window() {
    return {{}, Director::shared()->getWinSize()};
}

// None while the loading scene is on screen.
QVGameIsoStageLayer* stage() {
    QVGameScene* scene = QVGameScene::existing();
    return scene && scene->isRunning() ? scene->getStageLayer() : nullptr;
}

bool isCameraFree() {
    const QVViewport* camera = stage() ? QVGameController::shared()->getMapViewport() : nullptr;
    return camera && camera->getTouchable() && camera->getMovable();
}

// Null counts as no dialog, so callers may pass the current popup unchecked.
bool isDialog(const QVPopup* popup) {
    return popup && popup->isModal();
}

bool offersThingsToDrag(const QVPopup* popup) {
    return dynamic_cast<const ClickTips*>(popup) || dynamic_cast<const ShopUI*>(popup);
}

// A widget is judged by whether it is enabled, while menu items and table cells count in whatever
// state they are.
bool isControl(const Node* node) {
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->isEnabled();
    return dynamic_cast<const MenuItem*>(node) || dynamic_cast<const TableViewCell*>(node);
}

// A hidden node hides all that is below it. The stage is left out with its whole subtree, as
// objects on the map are chosen by `chooseMapObject` instead.
void collectControls(Node* node, std::vector<Node*>& controls) {
    if (!node || !node->isVisible() || node == stage()) return;
    if (isControl(node)) controls.push_back(node);
    for (Node* child : node->getChildren()) collectControls(child, controls);
}

// Works on a copy, so the stage's own list stays whole. Without a stage the result is empty, which
// `isHome` relies on.
std::vector<QVIsoEntity*> mapObjects(bool inSightOnly) {
    std::vector<QVIsoEntity*> views = stage() ? stage()->getViews() : std::vector<QVIsoEntity*>();
    std::erase_if(views, [=](QVIsoEntity* view) { return !view->getModel() || (inSightOnly && !view->isVisible()); });
    return views;
}

}  // namespace

void RandomPlayer::act() {
    struct Event {
        int weight;
        void (RandomPlayer::*happen)();
    };
    // The weights add up to 999, so each is nearly a share per thousand: a tap comes up about 69
    // times in 100, a restart about once in 1000 draws.
    static constexpr Event kEvents[] = {
        {690, &RandomPlayer::tap},          {40, &RandomPlayer::doubleTap},     {20, &RandomPlayer::hold},
        {80, &RandomPlayer::dragControl},   {30, &RandomPlayer::dragAnywhere},  {15, &RandomPlayer::pinch},
        {40, &RandomPlayer::useTwoFingers}, {15, &RandomPlayer::interruptDrag}, {30, &RandomPlayer::pressBack},
        {5, &RandomPlayer::shake},          {12, &RandomPlayer::pause},         {6, &RandomPlayer::leaveApp},
        {8, &RandomPlayer::skipHours},      {5, &RandomPlayer::visit},          {2, &RandomPlayer::changeLanguage},
        {1, &RandomPlayer::restart},
    };
    // After the event only its address is compared, as the popup itself may be gone by then.
    const QVPopup* before = m_game.popup();
    // A failed roll falls through to the next branch. With a shop open and a text wanted, 60 in
    // 100 events type, 20 drag, and the other 20 go on to boredom and the table.
    if (input::wantsText() && m_dice.chance(60)) {
        type();
    } else if (offersThingsToDrag(before) && m_dice.chance(50)) {
        dragControl();
    } else if (isBored()) {
        pressBack();
    } else {
        (this->*m_dice.pickByWeight(kEvents).happen)();
    }
    m_game.step(m_dice.between(1, kLongestPause));
    if (m_game.popup() && m_game.popup() != before) note("    opened {}", m_game.popup()->getClassName());
    // A back press may have quit the game; the next event needs it running.
    if (m_game.hasQuit()) restart();
}

// The better known a dialog or a friend's farm is, the sooner it is left, or the few that the HUD opens would get most
// of the play.
bool RandomPlayer::isBored() {
    constexpr int kMostBored = 45;  // percent
    const QVPopup* popup = m_game.popup();
    // Without a dialog only a visit can bore, at a flat 4 percent an event.
    if (!isDialog(popup)) return stage() && QVGameController::shared()->isVisitFriendHome() && m_dice.chance(4);
    // The count goes up with each look at a dialog that the back key closes, not with each
    // opening. The old value is rolled, so the chance is 0 percent at first, 1 the next time, and
    // stays at 45 from the 46th look on.
    return popup->getCloseOnKeyBackPressed() &&
           m_dice.chance(std::min(m_timesUsed[typeid(*popup).name()]++, kMostBored));
}

// The events

void RandomPlayer::tap() {
    const Target target = chooseTarget();
    note("tap {}", target.name);
    press(target.point);
}

void RandomPlayer::doubleTap() {
    const Target target = chooseTarget();
    note("double tap {}", target.name);
    // Both presses go to the same point, even if the first one has opened something over it.
    press(target.point);
    m_game.step(m_dice.below(3));
    press(target.point);
}

// On a map object, this picks it up and may carry it off.
void RandomPlayer::hold() {
    const Target target = chooseTarget();
    note("hold {}", target.name);
    touch(target.point);
    // Longer than the longest press of 8 frames, so the game can tell the two apart.
    m_game.step(m_dice.between(10, 45));
    if (m_dice.chance(70)) follow(choosePath(target.point));
    m_game.touchUp();
}

// Takes a tool or a shop item to the map, or scrolls a list.
void RandomPlayer::dragControl() {
    const std::optional<Target> target = chooseControl();
    // Without a popup, four drags in five become a tap, which chooses a target of its own.
    if (!target || (!m_game.popup() && m_dice.chance(80))) return tap();
    note("drag {}", target->name);
    touch(target->point);
    follow(choosePath(target->point));
    m_game.touchUp();
}

void RandomPlayer::dragAnywhere() {
    note("drag anywhere");
    touch(anywhere());
    follow({anywhere(), anywhere()});
    m_game.touchUp();
}

void RandomPlayer::pinch() {
    note("pinch");
    // Both fingers go down in a single event, which `touch` cannot do as it takes one at a time.
    // `m_fingers` is not kept up here, so `follow` must not carry on from a pinch.
    input::touchesBegan({{0, anywhere()}, {1, anywhere()}});
    // Outlives the loop, since the fingers have to be lifted where they were last moved to.
    std::vector<input::Finger> fingers;
    for (int frame = 0; frame < 3; ++frame) {
        m_game.step();
        fingers = {{0, anywhere()}, {1, anywhere()}};
        input::touchesMoved(fingers);
    }
    input::touchesEnded(fingers);
}

void RandomPlayer::useTwoFingers() {
    const Target first = chooseTarget();
    note("first finger on {}", first.name);
    touch(first.point, 0);
    if (m_dice.chance(50)) follow(choosePath(first.point), 0);

    const Target second = chooseTarget();
    note("  second finger on {}", second.name);
    touch(second.point, 1);
    // The finger that stays down, 0 or 1; the other is lifted first. With 0, the second finger
    // goes up and the first may still move on alone.
    const int staying = m_dice.below(2);
    m_game.touchUp(1 - staying);
    m_game.step(m_dice.below(3));
    if (m_dice.chance(40)) follow({anywhere()}, staying);
    m_game.touchUp(staying);
}

void RandomPlayer::interruptDrag() {
    const Target target = chooseTarget();
    note("drag {}, and meanwhile", target.name);
    touch(target.point);
    if (m_dice.chance(70)) follow(choosePath(target.point));
    // The finger is still down here, so the game meets the back key, a shake or the background in
    // the middle of a drag, and the lifting comes only afterwards.
    m_dice.chance(50) ? pressBack() : leaveApp();
    m_game.step(m_dice.below(kLongestPause));
    m_game.touchUp();
}

// At home two presses quit, and too many restarts would leave little time for play.
void RandomPlayer::pressBack() {
    const bool closesPopup = m_game.popup() && m_game.popup()->getCloseOnKeyBackPressed();
    // A popup that ignores the back key counts like none. Where the press would close nothing and
    // end no visit, it gets through 15 times in 100, and the rest become a shake.
    if (!closesPopup && !QVGameController::shared()->isVisitFriendHome() && m_dice.chance(85)) return shake();
    note("back");
    input::backKeyPressed();
}

void RandomPlayer::shake() {
    note("shake");
    host::shakeDevice();
}

void RandomPlayer::type() {
    const char* text = m_dice.pick(kTexts);
    note("type {}", text);
    // Rubs out 0, 8 or 16 characters, so the text may be added to an old one, replace its end, or
    // meet a field that is already empty.
    for (int erased = m_dice.below(3) * 8; erased > 0; --erased) input::backspacePressed();
    input::textEntered(text);
    // Otherwise the field may go on wanting text, and `act` is likely to type into it again.
    if (m_dice.chance(60)) input::returnPressed();
}

void RandomPlayer::pause() {
    note("pause");
    m_game.wait(1s);
}

void RandomPlayer::leaveApp() {
    const std::chrono::seconds away(m_dice.pick(std::array{1, 30, 300, 7200}));
    note("background for {} s", away.count());
    m_game.enterBackground();
    // The time passes while the game is in the background, and the resume has to come last, or the
    // next event would touch an app that is not running.
    m_game.skip(away);
    native::resume();
}

void RandomPlayer::skipHours() {
    // From two minutes to 25 hours, so a skip can also pass midnight, all with the app in the
    // foreground.
    const std::chrono::minutes time(m_dice.pick(std::array{2, 10, 60, 240, 600, 1500}));
    note("skip {} min", time.count());
    m_game.skip(time);
}

// A short cut past the friend bar.
void RandomPlayer::visit() {
    // Being free to roam rules out dialogs alone, so the second test is needed for menus and other
    // popups that are not modal.
    if (!isFreeToRoam() || m_game.popup()) return tap();
    const int neighbour = m_dice.pick(kNeighbours);
    note("visit {}", neighbour);
    QVGameController::shared()->visitNeighbor(neighbour, "", false);
}

// A short cut past the settings.
void RandomPlayer::changeLanguage() {
    if (!isFreeToRoam()) return tap();
    note("choose a language");
    m_game.show(QVLanguageLayer::shared());
    tap();
}

// The play goes on over the loading scene.
void RandomPlayer::restart() {
    const bool isKilled = m_dice.chance(50);
    note("{} and launch", isKilled ? "kill" : "quit");
    m_game.server();  // what has been sent arrives
    isKilled ? m_game.kill() : m_game.quit();
    m_game.launch();
}

// Choosing where to touch

RandomPlayer::Target RandomPlayer::chooseTarget() {
    const int controlPercent = isDialog(m_game.popup()) ? 100 : m_game.popup() ? 55 : 8;
    std::optional<Target> target;
    // In a dialog, 93 touches in 100 seek a control. Without a popup about 7 do and 86 seek a map
    // object; under a menu it is about 51 and 42. The rest, and a search that finds nothing, end
    // at a random point.
    if (m_dice.chance(93)) target = m_dice.chance(controlPercent) ? chooseControl() : chooseMapObject();
    if (target) return *target;
    const Point point = anywhere();
    return {fmt::format("{}, {}", point.x, point.y), point};
}

// Now and then one that lies under the current popup.
std::optional<RandomPlayer::Target> RandomPlayer::chooseControl() {
    Targets controls;
    if (m_game.popup() && m_dice.chance(92)) controls = controlsIn(m_game.popup()->getNode());
    // Also the way out when none of the popup's controls lies inside the window.
    if (controls.empty()) controls = controlsIn(Director::shared()->getRunningScene());
    if (controls.empty()) return std::nullopt;
    return leastUsedOf(controls);
}

// Every class of object has the same chance, or it would nearly always be a tree.
std::optional<RandomPlayer::Target> RandomPlayer::chooseMapObject() {
    // Outside a tutorial or dialog `findArrowTarget` finds nothing, so the choice goes on to the
    // objects below.
    if (std::optional<Target> pointedAt = m_dice.chance(60) ? findArrowTarget() : std::nullopt) return pointedAt;
    // Roaming takes in objects that are out of sight and moves the camera to the chosen one, so it
    // needs a camera that is free to move.
    const bool roams = isCameraFree() && !m_game.popup() && m_dice.chance(60);
    std::map<std::string_view, std::vector<QVIsoEntity*>> classes;
    // The key compares as text, not by address, so the classes come in the same order in every run
    // of a build and a seed repeats its choices.
    for (QVIsoEntity* view : mapObjects(!roams)) classes[typeid(*view).name()].push_back(view);
    if (classes.empty()) return std::nullopt;

    // Much takes a second go: the field that was reaped is sown, and the queue that was filled is hurried.
    const bool staysOn = m_lastObject && m_lastObject->getModel() && m_lastObject->getParent() && m_dice.chance(25);
    // Held by reference until the end, so that the view outlives whatever `lookAt` sets off.
    const RefPtr<QVIsoEntity> view = staysOn ? m_lastObject.get() : m_dice.pick(m_dice.pick(classes).second);
    m_lastObject = view.get();
    const std::string name = fmt::format("object {} #{}", view->getItemId(), view->getModel()->dataid);
    if (roams) m_game.lookAt({view->getIsoRect().x, view->getIsoRect().y});
    // The view may have lost its model since the name was made, and an object without one is no
    // target.
    if (!view->getModel()) return std::nullopt;
    const Point point = cellOf(*view);
    // The last object may be out of sight while the camera stays put. It then gives no target, and
    // `chooseTarget` falls back to a random point.
    return window().contains(point) ? std::optional(Target{name, point}) : std::nullopt;
}

std::optional<RandomPlayer::Target> RandomPlayer::findArrowTarget() const {
    if (!stage() || isFreeToRoam()) return std::nullopt;
    for (const Node* arrow : m_game.findAll("tutorialArrow")) {
        // Feels its way down from the arrow, from 100 to 380 points below it in steps of 20, and
        // takes the first spot that has an object. The arrow's position is read as a point of the
        // stage, and only the hit is converted for the touch.
        for (float below = 100; below < 400; below += 20) {
            const Point point = arrow->getPosition() - Point{0, below};
            if (stage()->getObjectByPoint(point.x, point.y))
                return Target{"under the arrow", stage()->convertToWorldSpace(point)};
        }
    }
    return std::nullopt;
}

// The less used of two, which leads deeper into the dialogs than their close buttons would allow.
RandomPlayer::Target RandomPlayer::leastUsedOf(const Targets& targets) {
    // The list must not be empty. Both picks may be the same target, and a tie goes to the first.
    // With counts of 3 and 1 the second pick wins, and its count becomes 2.
    const Target& one = m_dice.pick(targets);
    const Target& other = m_dice.pick(targets);
    const Target& chosen = m_timesUsed[one.name] <= m_timesUsed[other.name] ? one : other;
    ++m_timesUsed[chosen.name];
    return chosen;
}

RandomPlayer::Targets RandomPlayer::controlsIn(Node* root) const {
    std::vector<Node*> controls;
    collectControls(root, controls);
    // The popup's class goes before the name, so that buttons of the same name in two dialogs are
    // counted apart. Nameless controls in one place share the count of "?".
    const std::string place =
        m_game.popup() && root == m_game.popup()->getNode() ? m_game.popup()->getClassName() + '/' : "";
    Targets targets;
    for (const Node* control : controls) {
        const Point point = m_game.pointOf(control);
        const std::string name = control->getNames().empty() ? "?" : control->getNames().back();
        if (window().contains(point)) targets.push_back({place + name, point});
    }
    return targets;
}

Point RandomPlayer::cellOf(const QVIsoEntity& view) {
    const QVRect area = view.getIsoRect();
    // An object at x 10 that is 3 cells wide gives 10, 11 or 12. A width or height of zero is
    // raised to 1, so the roll has at least one outcome.
    return m_game.pointOf(
        Cell{area.x + m_dice.below(std::max(area.width, 1)), area.y + m_dice.below(std::max(area.height, 1))});
}

// A tool is meant for the object of its menu and the likes of it, and a shop item for a pen or any free place.
std::vector<Point> RandomPlayer::choosePath(Point from) {
    const Point lifted = from + Point{0, 55};
    const QVIsoEntity* owner = m_game.popup<ClickTips>() ? m_game.popup<ClickTips>()->getIsoEntity() : nullptr;
    // Aimless drags: every time in a dialog, 10 in 100 with a menu's tool in hand, and 60 in 100
    // otherwise.
    if (isDialog(m_game.popup()) || m_dice.chance(owner ? 10 : 60)) return {lifted, anywhere(), anywhere()};

    std::vector<QVIsoEntity*> views = mapObjects(true);
    std::vector<Point> path = {lifted};
    if (owner && owner->getModel()) {
        path.push_back(cellOf(*owner));
        // Leaves the objects with the owner's item id, so a tool passes over its own object first
        // and then over others like it.
        std::erase_if(views, [owner](const QVIsoEntity* view) { return view->getItemId() != owner->getItemId(); });
    } else if (m_game.popup<ShopUI>()) {
        std::erase_if(views, [](const QVIsoEntity* view) { return !dynamic_cast<const QVIsoPasture*>(view); });
    }
    for (int stops = m_dice.between(1, 5); stops > 0 && !views.empty(); --stops)
        path.push_back(cellOf(*m_dice.pick(views)));
    // Cells of an object at the edge may lie outside the window. The path can even end up empty,
    // and `follow` then leaves the finger where it is.
    std::erase_if(path, [](Point point) { return !window().contains(point); });
    return path;
}

Point RandomPlayer::anywhere() {
    const auto along = [this](float length) { return static_cast<float>(m_dice.below(static_cast<int>(length))); };
    // Whole points from 0 to one less than the size, so inside the window. The braces fix the
    // order of the rolls, x before y, which a repeatable game needs.
    return {along(window().size.width), along(window().size.height)};
}

void RandomPlayer::touch(Point point, int finger) {
    // `follow` starts from here, so a finger has to go down through `touch` before it can be led
    // along a path.
    m_fingers[finger] = point;
    m_game.touchDown(point, finger);
    m_game.step();
}

void RandomPlayer::press(Point point) {
    touch(point);
    // One frame less, as `touch` has already run one.
    m_game.step(m_dice.between(kShortestPressFrames, kLongestPressFrames) - 1);
    m_game.touchUp();
}

void RandomPlayer::follow(const std::vector<Point>& path, int finger) {
    for (const Point point : path) {
        const Point from = m_fingers[finger];
        // For 95 points this makes 10 moves of 9.5 points, over five frames. At least one move is
        // sent, which also keeps the division below from dividing by zero when the finger is
        // already there.
        const int moves = std::max(1, static_cast<int>(std::ceil(from.distanceTo(point) / kFingerStep)));
        for (int move = 1; move <= moves; ++move) {
            m_game.touchMove(lerp(from, point, static_cast<float>(move) / static_cast<float>(moves)), finger);
            // The last move gets a frame even when the number of moves is odd, so the game has
            // seen the finger arrive before it is lifted.
            if (move % kMovesPerFrame == 0 || move == moves) m_game.step();
        }
        m_fingers[finger] = point;
    }
}

bool RandomPlayer::isFreeToRoam() const {
    const QVGameSession* session = stage() ? gameSession() : nullptr;
    // A visit does not count against it, so one visit may lead straight to the next.
    return session && !isDialog(m_game.popup()) && !session->isNewbieGuideStarted() && !session->isUserGuideStarted();
}

// The way home

bool RandomPlayer::isHome() const {
    const QVGameController& controller = *QVGameController::shared();
    // The list is empty without a stage, so this test has to come first: it is what allows
    // `stage()` to be used unchecked after it.
    return !mapObjects(false).empty() && !stage()->getIsMoving() && !Director::shared()->isInTransition() &&
           !isDialog(m_game.popup()) && !controller.isVisitFriendHome() && !controller.isLoadingWorld() &&
           QVNetController::shared()->requestQueueIsEmpty();
}

bool RandomPlayer::findWayHome() {
    for (int tries = 0; tries < kTriesToGetHome && !isHome(); ++tries) {
        // Does nothing when only loading or a request is still under way; the frames that follow
        // then simply let it finish.
        leaveWhatIsOpen();
        m_game.step(10);
        if (m_game.hasQuit()) restart();
    }
    return isHome();
}

void RandomPlayer::leaveWhatIsOpen() {
    const QVPopup* popup = m_game.popup();
    // Such a dialog has to be left through its own buttons, and a tap in a dialog mostly goes to
    // one of its controls.
    if (isDialog(popup) && !popup->getCloseOnKeyBackPressed()) return tap();
    if (!isDialog(popup) && stage() && stage()->getIsMoving()) {
        note("put down");
        touch(anywhere());
        return m_game.touchUp();
    }
    if (!isDialog(popup) && !QVGameController::shared()->isVisitFriendHome()) return;
    note("back");
    input::backKeyPressed();
}

// The first tries may only close a menu, or meet a button or the map's edge.
bool RandomPlayer::canDragMap() {
    for (int tries = 0; tries < 12 && findWayHome(); ++tries) {
        // No dialog is left after `findWayHome`, so it is a guide or a missing session that holds
        // the map, and that counts as a pass.
        if (!isFreeToRoam()) return true;
        note("try to drag the map");
        const Point before = stage()->getPosition();
        // Two fifths of the way to the centre, which keeps the grip off the edges: in a window
        // 1000 points wide it lies between 200 and 800.
        const Point grip = lerp(anywhere(), window().center(), 0.4f);
        touch(grip);
        follow({lerp(grip, anywhere(), 0.5f), anywhere()});
        m_game.touchUp();
        if (stage()->getPosition() != before) return true;
        touch(grip);
        m_game.touchUp();
        m_game.step(10);
    }
    return false;
}

}  // namespace support
