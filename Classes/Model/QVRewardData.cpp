#include "Model/QVRewardData.h"

#include "Map/QVMap.h"
#include "Model/QVEntity.h"
#include "Scene/GLView.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

bool QVRewardData::init() {
    startPosition = GLView::shared()->getFrameSize().center();
    return true;
}

void QVRewardData::setStartPosition(QVIsoEntity* view) {
    if (!view || !view->getModel() || !view->getParent()) return;
    const QVEntity* record = view->getModel();
    startPosition = view->getParent()->convertToWorldSpace(QVMap::gridToOpengl(record->iso_x, record->iso_y));
}

}  // namespace Tolvane
