/*
 * Plays the tutorial by looking at the screen and touching it through the GameDriver. playUntil
 * repeats act, which tries a dialog, then what blinks, then the arrow, then the guide's advice,
 * and stops at the first that had something to do. Three flags carry over from one act to later
 * ones: the mill is still to be opened, wheat has been sent, the market has been visited.
 * Positions on the map come from the tutorial's views.
 */
#include "Support/Newcomer.h"

#include <gtest/gtest.h>

#include "Controller/QVGameController.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVTAction.h"
#include "View/Dlg/Introduce/QVNewbieIntroLayer.h"
#include "View/Dlg/Shop/ShopTutorialTarget.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Iso/QVIsoPastureAnimal.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace support {
namespace {

using namespace Tolvane;
using namespace std::chrono_literals;

// Along one row and back along the other, so that each cell touches the one before it and the drag
// crosses no other ground.
const std::vector<Cell> kFields = {{14, 5}, {13, 5}, {12, 5}, {12, 4}, {13, 4}, {14, 4}};

std::vector<Cell> cellsOf(int itemId) {
    const auto [left, top, width, height] = QVTAction::firstViewOf(itemId)->getIsoRect();
    std::vector<Cell> cells;
    // Row by row: in a footprint 3 wide, index 4 is the cell at left + 1, top + 1. pathFor takes
    // that index, so the hen house needs at least five cells.
    for (int index = 0; index < width * height; ++index) cells.push_back({left + index % width, top + index / width});
    return cells;
}

// Where the lessons show that a tool or a shop item goes; nowhere for a button.
std::vector<Cell> pathFor(const std::string& id) {
    if (id == "220001_harvest" || id == "320001") return kFields;
    if (id == "10002") return {cellsOf(ItemId::kChickenHouse)[4]};
    if (id == "334005") return {cellsOf(ItemId::kBakery).front()};
    const std::map<std::string, Cell> grass = {{"220007", {3, 4}}, {"230013", {3, 16}}, {"230012", {5, 16}}};
    return grass.contains(id) ? std::vector{grass.at(id)} : std::vector<Cell>();
}

// A person feeds the hens, and gathers their eggs, by going over each of them.
std::vector<Point> hensFor(const std::string& id) {
    std::vector<Point> hens;
    const auto* pen = dynamic_cast<const QVIsoPasture*>(QVTAction::firstViewOf(ItemId::kChickenHouse));
    if (!pen || (id != "333006" && id != "210001_harvest")) return hens;
    // World points, worked out once before the drag begins; they do not follow a hen that walks
    // on.
    for (const QVIsoPastureAnimal* hen : pen->getAnimals()) hens.push_back(hen->convertToWorldSpace({0, 20}));
    return hens;
}

int currentStep() {
    return QVNewTutorialManager::shared()->getCurrentStep();
}

}  // namespace

void Newcomer::act() {
    if (!answerDialog() && !touchWhatBlinks() && !followArrow() && !followAdvice()) m_game.wait(300ms);
}

bool Newcomer::playUntil(const GameDriver::Condition& isDone, const std::function<void()>& afterEachAct) {
    // HasFailure looks at the whole test, so a failure from before the call ends the loop too.
    // isDone is asked before each act, and a goal already reached costs no touch.
    for (int acts = 0; acts < 600 && !testing::Test::HasFailure(); ++acts) {
        if (isDone()) return true;
        act();
        afterEachAct();
    }
    m_game.screenshot("tutorial-stuck-" + std::to_string(currentStep()));
    ADD_FAILURE() << "stuck at step " << currentStep();
    return false;
}

bool Newcomer::answerDialog() {
    if (m_game.popup<QVNewbieIntroLayer>()) {
        m_game.wait(600ms);
        picture();
        // Remembered here because the tap below sends the dialog on, and followAdvice needs to
        // know of it in a later act.
        m_isToOpenMill |= m_game.showsText("npcTip_waitLevel4");
        m_game.tap(Point{600, 300});
        return true;
    }
    if (m_game.shows("animationLayer")) {
        if (!m_game.shows("closeBtn")) m_game.wait(2400ms);
        picture();
        m_game.waitUntil([&] { return m_game.shows("closeBtn"); });
        m_game.settle();
        return press("closeBtn");
    }
    if (m_game.shows("card1")) {
        // The first time it takes card1, and card2 from then on. The act goes on to the buttons
        // below.
        m_game.press(std::exchange(m_hasSentWheat, true) ? "card2" : "card1");
        picture();
    }
    // The plain close button counts only once followAdvice has been to the market; before that, a
    // window with nothing but this button is left open.
    return press("onOkBtnClick") || press("onCarClick") || (m_hasSeenMarket && press("onCloseBtn"));
}

bool Newcomer::touchWhatBlinks() {
    Node* blinking = findBlinking();
    if (!blinking) return false;
    picture();
    if (std::vector<Point> hens = hensFor(nameOf(*blinking)); !hens.empty()) {
        const Point start = m_game.pointOf(blinking);
        // The finger starts on the tool and lifts it 60 points before it goes over the hens.
        hens.insert(hens.begin(), {start, start + Point{0, 60}});
        m_game.drag(hens);
    } else if (const std::vector<Cell> path = pathFor(nameOf(*blinking)); !path.empty()) {
        m_game.dragTool(blinking, path);
    } else {
        // A container without a size has an empty box, which tap would refuse, so its first child
        // is touched instead. It must have one.
        m_game.tap(blinking->getContentSize() == Size() ? blinking->getChildren()[0] : blinking);
    }
    m_game.wait(700ms);
    return true;
}

// What changes both its size and its shade; of several, the topmost.
Node* Newcomer::findBlinking() {
    // The pointers serve as keys only and are not followed after the step, which may have removed
    // their nodes. Nodes that are new after the step have nothing to compare with and are skipped.
    std::map<const Node*, std::pair<float, Color3>> looks;
    for (const Node* node : m_game.nodes()) looks[node] = {node->getScale(), node->getColor()};
    m_game.step(1);
    Node* blinking = nullptr;
    for (Node* node : m_game.nodes()) {
        const auto before = looks.find(node);
        if (before == looks.end()) continue;
        if (before->second.first != node->getScale() && before->second.second != node->getColor()) blinking = node;
    }
    return blinking;
}

// The id of a shop item or of a tool.
std::string Newcomer::nameOf(const Node& picture) const {
    // The shop's items are told apart by the tutorial's target and not by the picture, so a target
    // must be set while the shop is open.
    if (m_game.popup<ShopUI>()) return std::to_string(ShopTutorialTarget::current()->itemId);
    for (const Node* part : picture.getChildren()) {
        if (!part->getNames().empty()) return part->getNames().front();
    }
    return "";
}

bool Newcomer::followArrow() {
    if (!m_game.shows("tutorialArrow")) return false;
    m_game.wait(1600ms);  // the map may still be scrolling to it
    // The arrow may have gone during the wait, and find would fail the test for that. The wait
    // then counts as the act.
    const Node* arrow = m_game.shows("tutorialArrow") ? m_game.find("tutorialArrow") : nullptr;
    if (!arrow) return true;
    picture();
    const QVGameIsoStageLayer& stage = *QVGameController::shared()->getIsoStage();
    // Feels its way down from the arrow in steps of 10 and taps the first object it meets: from a
    // height of 500 it tries 400, 390 and so on to 110.
    for (float below = 100; below < 400; below += 10) {
        const Point point = arrow->getPosition() - Point{0, below};
        if (!stage.getObjectByPoint(point.x, point.y)) continue;
        m_game.tap(stage.convertToWorldSpace(point));
        return true;
    }
    ADD_FAILURE() << "the arrow of step " << currentStep() << " points at nothing";
    return true;
}

bool Newcomer::followAdvice() {
    if (m_game.showsText("npcTip_clickTradeShop")) {
        m_game.wait(4s);
        m_hasSeenMarket = true;
        return tapBuilding(ItemId::kMarket);
    }
    if (m_game.showsText("npcTip_speedBakery") || m_game.showsText("npcTip_speedBread")) {
        m_game.wait(1s);
        return touchWhatBlinks() || tapBuilding(ItemId::kBakery);
    }
    // Clears the flag as it reads it, so one notice leads to one visit to the mill.
    if (!std::exchange(m_isToOpenMill, false)) return false;
    m_game.skip(10min);
    if (QVTAction::firstViewOf(ItemId::kBakery)->getModel()->isReadyToHarvest()) tapBuilding(ItemId::kBakery);
    return tapBuilding(ItemId::kFeedMill);
}

bool Newcomer::tapBuilding(int itemId) {
    picture();
    const QVRect footprint = QVTAction::firstViewOf(itemId)->getIsoRect();
    // One cell in from the corner of the footprint: a building at (5, 16) is tapped at (6, 17).
    m_game.tap(Cell{footprint.x + 1, footprint.y + 1});
    return true;
}

bool Newcomer::press(const std::string& name) {
    // Asks first, because the driver's own press fails the test when the name is missing, and here
    // that just means trying the next thing.
    if (!m_game.shows(name)) return false;
    m_game.press(name);
    return true;
}

void Newcomer::picture() {
    // At most two pictures for a step. The count has gone up by the time the name is made, so step
    // 7 gives tutorial-007-1 and tutorial-007-2.
    if (!takesPictures || m_pictures[currentStep()]++ >= 2) return;
    m_game.screenshot(fmt::format("tutorial-{:03}-{}", currentStep(), m_pictures[currentStep()]));
}

}  // namespace support
