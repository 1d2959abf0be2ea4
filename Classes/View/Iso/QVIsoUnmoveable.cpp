#include "View/Iso/QVIsoUnmoveable.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/QVUnmoveable.h"

namespace Tolvane {

void QVIsoUnmoveable::initDataById(int itemId) {
    const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(itemId);
    if (!building) return;
    auto* record = make<QVUnmoveable>();
    record->setData(building);
    initData(record);
}

void QVIsoUnmoveable::initSkin() {
    NOT_BUILT();
    QVIsoEntity::initSkin();
}

void QVIsoUnmoveable::dispose() {
    QVIsoEntity::dispose();
}

void QVIsoUnmoveable::onClick() {
    NOT_BUILT();
}

void QVIsoUnmoveable::onGameTick() {
    NOT_BUILT();
}

void QVIsoUnmoveable::onPlayerDataUpdate() {
    NOT_BUILT();
}

void QVIsoUnmoveable::destorySelf() {
    NOT_BUILT();
}

void QVIsoUnmoveable::buyNeedSourceBack() {
    NOT_BUILT();
}

void QVIsoUnmoveable::useLastSeedBack() {
    NOT_BUILT();
}

void QVIsoUnmoveable::orderFinish(QVNetResult*) {
    NOT_BUILT();
}

void QVIsoUnmoveable::_openMailbox() {
    NOT_BUILT();
}

void QVIsoUnmoveable::openGiftBox() {
    NOT_BUILT();
}

void QVIsoUnmoveable::resetGiftBuildSkin() {
    NOT_BUILT();
}

void QVIsoUnmoveable::endCollectForGiftBox(Node*, Dictionary*) {
    NOT_BUILT();
}

}  // namespace Tolvane
