/*
 * Marks the locked train as added and, on the player's own farm, creates it and puts it on its
 * site.
 */
#include "Controller/QVTrainManager.h"

#include "Controller/LockedWorkshop.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "View/Iso/QVIsoTrain.h"
#include "View/Iso/QVIsoUnmoveable.h"

namespace Tolvane {

void QVTrainManager::addLockedTrain() {
    // Set before the visit check, so both flags are true on a friend's farm too, where no train is
    // made.
    m_isAdded = m_isLocked = true;
    if (QVGameController::shared()->isVisitFriendHome()) return;
    // A running train narrows the footprint to its track.
    QVDatabaseDefault::shared()->buildingForKey(ItemId::kTrain)->grid.height = 2;
    // m_train is a weak reference and does not keep the train alive.
    m_train = QVIsoTrain::create();
    placeLockedWorkshop(*m_train.get(), ItemId::kTrain, QVIsoTrain::kSiteCell);
}

void QVTrainManager::settrain(QVIsoTrain* train) {
    m_train = train;
}

void QVTrainManager::setstation(QVIsoUnmoveable* station) {
    m_station = station;
}

}  // namespace Tolvane
