// The comings and goings of pests.

#include "Controller/QVGameController.h"
#include "Controller/QVHitAnimalMananger.h"
#include "Model/ItemId.h"
#include "Support/Scenario.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace support {
namespace {

using namespace Tolvane;

class PestManager : public Scenario {};

TEST_F(PestManager, SixComeAtMostAndLeaveAfterHalfAMinute) {
    game.start();
    QVHitAnimalMananger* pests = QVHitAnimalMananger::shared();
    QVIsoEntity* field = QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kField).front();
    for (int i = 0; i < 7; ++i) pests->addAnimal(field, Dictionary::create());
    EXPECT_EQ(pests->getAnimalCount(), 6);

    pests->stop();
    EXPECT_EQ(pests->getAnimalCount(), 0);
    pests->start();
    game.skip(25s);
    EXPECT_EQ(pests->getAnimalCount(), 6);
    game.skip(6s);
    EXPECT_EQ(pests->getAnimalCount(), 0);
}

}  // namespace
}  // namespace support
