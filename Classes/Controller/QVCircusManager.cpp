/*
 * Keeps the state of the circus: its opening, the animals on offer and the owner's view and walk.
 * Whether it runs is worked out from the flag and the end time at each call, and the animal on
 * offer comes from a list and an index that are kept in step.
 */
#include "Controller/QVCircusManager.h"

#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Ext/QVViewport.h"
#include "Model/ItemId.h"
#include "Model/NumberList.h"
#include "Model/QVPlayer.h"
#include "Util/CommUtil.h"
#include "Util/QVStaticData.h"
#include "View/Iso/QVIsoCircusNpc.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {

namespace {

constexpr int kLastFreeLevel = 7;
constexpr int kRotationSeconds = 1800;
constexpr float kScrollSeconds = 7.5f;

}  // namespace

// Defined here, where QVIsoCircusNpc is a complete type, since m_owner has to release it.
QVCircusManager::QVCircusManager() = default;
QVCircusManager::~QVCircusManager() = default;

void QVCircusManager::start() {
    // The level read on a friend's farm is left out of account, so a visit does not withdraw the
    // present.
    if (!isOnFriendsFarm() && activePlayer()->level > kLastFreeLevel) QVStaticData::shared()->setIsFreeOpenCircus(0);
}

bool QVCircusManager::isRunning() const {
    return isOpen && endTime > CommUtil::secondNow();
}

bool QVCircusManager::givesFreeAnimal() {
    return QVStaticData::shared()->getIsFreeOpenCircus() == 1 && activePlayer()->level <= kLastFreeLevel;
}

void QVCircusManager::setOffers(std::string_view animalIds) {
    m_offers = NumberList::parse(animalIds);
    // Keeps the index valid for getItemId: index 3 with a new list of 2 goes back to 0.
    if (m_offerIndex >= std::ssize(m_offers)) m_offerIndex = 0;
}

int QVCircusManager::getItemId() const {
    return hasOffers() ? m_offers[m_offerIndex] : ItemId::kCircusAnimal;
}

void QVCircusManager::rotateOffer() {
    if (CommUtil::secondNow() - m_rotationTime <= kRotationSeconds) return;
    m_rotationTime += kRotationSeconds;
    if (hasOffers()) m_offerIndex = Random::below(static_cast<int>(m_offers.size()));
}

void QVCircusManager::setCircusNpc(QVIsoCircusNpc* owner) {
    m_owner = owner;
}

void QVCircusManager::removeNpc() {
    if (m_owner) m_owner->dispose();
}

void QVCircusManager::scroll2achiBuildig() {
    QVViewport* camera = QVGameController::shared()->getMapViewport();
    // There may be no map viewport, in which case nothing scrolls.
    if (camera) camera->scrollToSmooth(camera->positionToCenter(getcircusNpcPosAchi()), nullptr, kScrollSeconds);
}

}  // namespace Tolvane
