// The managers of pests, of the monkey and of repairs.

#include "Controller/QVGameController.h"
#include "Controller/QVHitAnimalMananger.h"
#include "Controller/QVMonkeyManager.h"
#include "Controller/QVNeedRepairWorkshopManager.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Support/Scenario.h"
#include "Util/CommUtil.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Iso/QVIsoMonkey.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace support {
namespace {

using namespace Tolvane;

// All three tests work on managers reached through shared(), so each one starts a game first and
// then puts the manager into the state it needs.
class PestManager : public Scenario {};

TEST_F(PestManager, SixComeAtMostAndLeaveAfterHalfAMinute) {
    game.start();
    QVHitAnimalMananger* pests = QVHitAnimalMananger::shared();
    QVIsoEntity* field = QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kField).front();
    // The seventh call for the same field must add nothing, which is why the count ends at 6.
    for (int i = 0; i < 7; ++i) pests->addAnimal(field, Dictionary::create());
    EXPECT_EQ(pests->getAnimalCount(), 6);

    pests->stop();
    EXPECT_EQ(pests->getAnimalCount(), 0);
    pests->start();
    // No pest is added by hand after start(); they come by themselves. The two looks at 25 s and
    // 31 s put their leaving on either side of 30 s.
    game.skip(25s);
    EXPECT_EQ(pests->getAnimalCount(), 6);
    game.skip(6s);
    EXPECT_EQ(pests->getAnimalCount(), 0);
}

TEST_F(PestManager, AMonkeyDoesNotOutlastTheBuildingOfTheFarmButItsDataDoes) {
    game.start();
    QVMonkeyManager* monkeys = QVMonkeyManager::shared();
    monkeys->setMonkeyInfo(CommUtil::strToDic("target:7", ",", ":"));
    // A null info must leave the stored one alone: the check below still reads 7 as the target.
    monkeys->setMonkeyInfo(nullptr);
    // The test holds its own reference, so the monkey can still be asked for its parent after it
    // has left the layer.
    const RefPtr<QVIsoMonkey> monkey = QVIsoMonkey::create();
    monkey->setCurBuilding(activePlayer()->getBuildingByItemId(std::to_string(ItemId::kField)).front());
    QVGameController::shared()->addToIsoStageLayer(monkey, 0, true);
    monkeys->setMonkey(monkey);

    monkeys->start();
    monkeys->onAimedBuildingClick();
    EXPECT_EQ(monkey->getParent(), nullptr);
    EXPECT_EQ(monkeys->getMonkeyInfo()->intValue("target"), 7);
    monkeys->stop();
    EXPECT_EQ(monkeys->getMonkeyInfo(), nullptr);
}

TEST_F(PestManager, NoBuildingNeedsARepairWhateverTheTableSays) {
    game.start("veteran");
    QVNeedRepairWorkshopManager* repairs = QVNeedRepairWorkshopManager::shared();
    // Every building of the farm is offered to the manager, so its answer cannot come from having
    // been told of none.
    for (const QVIsoEntity* view : QVGameController::shared()->getIsoStage()->getViews())
        repairs->initBuildData(view->getModel());
    repairs->stop();
    EXPECT_FALSE(repairs->isNeedRepairBuild(230015));
}

}  // namespace
}  // namespace support
