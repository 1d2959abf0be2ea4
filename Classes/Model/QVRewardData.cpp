/*
 * Keeps the point from which a reward flies: the window's centre at first, then the world position
 * of a view's cell once a view is named.
 */
#include "Model/QVRewardData.h"

#include "Map/QVMap.h"
#include "Model/QVEntity.h"
#include "Scene/Director.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

bool QVRewardData::init() {
    startPosition = Director::shared()->getWinSize().center();
    return true;
}

void QVRewardData::setStartPosition(QVIsoEntity* view) {
    // Without a model there is no cell, and without a parent no space to convert from; the earlier
    // point stays.
    if (!view || !view->getModel() || !view->getParent()) return;
    const QVEntity* record = view->getModel();
    startPosition = view->getParent()->convertToWorldSpace(QVMap::gridToOpengl(record->iso_x, record->iso_y));
}

}  // namespace Tolvane
