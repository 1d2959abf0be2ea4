#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVNextDayLoginManager.h"
#include "Controller/QVNpcManager.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Support/Scenario.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVNewbieNpc.h"
#include "Tutorial/QVTAction.h"
#include "View/Dlg/Introduce/QVNewbieIntroLayer.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace {

using namespace support;
using namespace Tolvane;

const std::vector<Cell> kFields = {{14, 5}, {13, 5}, {12, 5}, {12, 4}, {13, 4}, {14, 4}};

int currentStep() {
    return QVNewTutorialManager::shared()->getCurrentStep();
}

// Plays as one who has never seen the game: reads the dialogs and touches what blinks, what the arrow points at and
// what the guide names. It only looks at the game, and calls nothing in it.
class Newcomer {
public:
    explicit Newcomer(GameDriver& game) : m_game(game) {}

    // One touch, or a short wait when nothing asks for one.
    void act() {
        if (!answerDialog() && !touchWhatBlinks() && !followArrow() && !followAdvice()) m_game.wait(300ms);
    }

    bool playUntil(const GameDriver::Condition& isDone, const std::function<void()>& afterEachAct = [] {}) {
        for (int acts = 0; acts < 900 && !testing::Test::HasFailure(); ++acts) {
            if (isDone()) return true;
            act();
            afterEachAct();
        }
        m_game.screenshot("tutorial-stuck");
        ADD_FAILURE() << "stuck at step " << currentStep();
        return false;
    }

    bool takesPictures = false;

private:
    bool answerDialog() {
        if (m_game.popup<QVNewbieIntroLayer>()) {
            m_game.wait(600ms);
            picture();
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
        return press("onOkBtnClick") || press("onCarClick") || (m_hasSeenMarket && press("onCloseBtn"));
    }

    bool touchWhatBlinks() {
        Node* blinking = nullptr;
        for (Node* node : m_game.nodes()) {
            if (node->getNumberOfRunningActions() == 2 && node->getColor() != colors::kWhite) blinking = node;
        }
        if (!blinking) return false;
        picture();
        if (const std::vector<Cell> path = pathFor(*blinking); !path.empty()) {
            m_game.dragTool(blinking, path);
        } else {
            m_game.tap(blinking);
        }
        m_game.wait(700ms);
        return true;
    }

    // Where the lessons have shown that a tool or a shop item goes; nowhere for a button.
    std::vector<Cell> pathFor(const Node& node) const {
        static const std::map<std::string, std::vector<Cell>> kPaths = {
            {"220001_harvest", kFields}, {"320001", kFields},
            {"220007", {{4, 5}}},        {"10002", {{5, 6}}},
            {"333006", kAllOverPen},     {"210001_harvest", kAllOverPen},
            {"230013", {{4, 17}}},       {"334005", {{5, 18}}},
            {"230012", {{8, 17}}},
        };
        for (const std::string& name : node.getNames()) {
            if (kPaths.contains(name)) return kPaths.at(name);
        }
        return {};
    }

    bool followArrow() {
        if (!m_game.shows("tutorialArrow")) return false;
        m_game.wait(1600ms);  // the map may still be scrolling to it
        const Node* arrow = m_game.shows("tutorialArrow") ? m_game.find("tutorialArrow") : nullptr;
        if (!arrow) return true;
        picture();
        const QVGameIsoStageLayer& stage = *QVGameController::shared()->getIsoStage();
        for (float below = 100; below < 400; below += 10) {
            const Point point = arrow->getPosition() - Point{0, below};
            if (!stage.getObjectByPoint(point)) continue;
            m_game.tap(stage.convertToWorldSpace(point - Point{0, 10}));
            return true;
        }
        ADD_FAILURE() << "the arrow of step " << currentStep() << " points at nothing";
        return true;
    }

    bool followAdvice() {
        if (m_game.showsText("npcTip_clickTradeShop")) {
            m_game.wait(4s);
            m_hasSeenMarket = true;
            return tapBuilding(ItemId::kMarket);
        }
        if (m_game.showsText("npcTip_speedBakery") || m_game.showsText("npcTip_speedBread")) {
            m_game.wait(1s);
            return touchWhatBlinks() || tapBuilding(ItemId::kBakery);
        }
        if (!std::exchange(m_isToOpenMill, false)) return false;
        m_game.skip(10min);
        if (QVTAction::firstViewOf(ItemId::kBakery)->getModel()->isReadyToHarvest()) tapBuilding(ItemId::kBakery);
        return tapBuilding(ItemId::kFeedMill);
    }

    bool tapBuilding(int itemId) {
        picture();
        const QVRect footprint = QVTAction::firstViewOf(itemId)->getIsoRect();
        m_game.tap(Cell{footprint.x + 1, footprint.y + 1});
        return true;
    }

    bool press(const std::string& name) {
        if (!m_game.shows(name)) return false;
        m_game.press(name);
        return true;
    }

    void picture() {
        if (!takesPictures || m_pictures[currentStep()]++ >= 2) return;
        m_game.screenshot(fmt::format("tutorial-{:03}-{}", currentStep(), m_pictures[currentStep()]));
    }

    static inline const std::vector<Cell> kAllOverPen = {{4, 5}, {6, 5}, {6, 6}, {4, 6}, {4, 7}, {6, 7}};

    GameDriver& m_game;
    std::map<int, int> m_pictures;
    bool m_isToOpenMill = false;
    bool m_hasSeenMarket = false;
};

class Tutorial : public Scenario {
protected:
    std::string guideRecord() {
        std::string record;
        game.editAccount([&](server::Account& account) { record = account["guide"]["steps"].write(); });
        return record;
    }

    static bool isOver() { return !gameSession()->useGuide1; }

    Newcomer newcomer{game};
};

TEST_F(Tutorial, ANewcomerPlaysItFromTheFirstStepToTheLast) {
    game.start({.farm = "new", .window = {1280, 720}});
    newcomer.takesPictures = true;
    ASSERT_TRUE(newcomer.playUntil(isOver));
}

}  // namespace
