// The shelf on which a workshop's finished products wait, and their way into the storage.

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/ParticleSystem.h"
#include "Util/Reward.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/Production.h"
#include "View/Iso/QVIsoWorkshop.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/Particles.h"

namespace Tolvane {
namespace {

struct ShelfPlace {
    Point position;
    float scale;
};

// Oldest first. Products beyond these appear as places come free.
constexpr ShelfPlace kShelfPlaces[] = {
    {{0, 0}, 1},       {{-50, 20}, 0.8f}, {{50, 20}, 0.8f},  {{-70, 45}, 0.6f}, {{70, 45}, 0.6f},
    {{-35, 45}, 0.6f}, {{35, 45}, 0.6f},  {{-60, 60}, 0.4f}, {{60, 60}, 0.4f},  {{0, 60}, 0.4f},
};

// Below the ten places above, because the limit only stops new recipes. What is already queued
// still arrives: 6 products on the shelf and 3 in the queue make 9.
constexpr int kFullShelf = 7;
constexpr int kFrontZ = 1000;
// Must stay clear of the places' tags, 0 to 9, by which shake() finds the products.
constexpr int kGlowTag = 123;
constexpr Point kFrontProductMiddle{0, 38};
constexpr int kTicksBetweenCalls = 4;
constexpr float kPulseSeconds = 0.3f;

// The factor is relative to the given resting scale, to which the action returns: 0.8 with a
// factor of 1.2 swells to 0.96 and goes back to 0.8.
Action* pulse(float scale, float factor) {
    return act::sequence({act::scaleTo(kPulseSeconds, scale * factor), act::scaleTo(kPulseSeconds, scale)});
}

// Null for a missing record, an empty shelf or an item that the database doesn't know.
const QVItemDefault* oldestProduct(const QVEntity* workshop) {
    if (!workshop || workshop->finishedList.empty()) return nullptr;
    return QVDatabaseDefault::shared()->itemForKey(workshop->finishedList.front().itemId);
}

}  // namespace

// The new shelf stays bare until setHarvestProduct() is called.
void QVIsoWorkshop::createShelf(Point offset) {
    m_shelfContainer->removeAllChildren();
    m_shelf = BoardUtil::put(*m_shelfContainer, Node::create(), offset);
    resetRipeContainPosition();
}

bool QVIsoWorkshop::isRipeFull() const {
    return std::ssize(getModel()->finishedList) >= kFullShelf;
}

// A product's tag is its place.
void QVIsoWorkshop::setHarvestProduct() {
    if (!m_shelf || !getModel() || isOnFriendsFarm()) return;
    // Takes the halo away too; glow() makes another when it next runs.
    m_shelf->removeAllChildren();
    const auto& finished = getModel()->finishedList;
    // With 12 finished products, 10 are drawn and the other 2 stay in the list.
    const int shown = static_cast<int>(std::min(finished.size(), std::size(kShelfPlaces)));
    for (int place = 0; place < shown; ++place) {
        Node* product = BoardUtil::picture(finished[place].itemId + ".png");
        product->setAnchorPoint({0.5f, 0});
        product->setScale(kShelfPlaces[place].scale);
        product->addName("shelf" + finished[place].itemId);
        // The oldest product stands in front of all others. The rest get falling depths, so with 4
        // shown the places 1, 2 and 3 have 3, 2 and 1.
        BoardUtil::put(*m_shelf, product, kShelfPlaces[place].position, place == 0 ? kFrontZ : shown - place, place);
    }
}

// Effects

void QVIsoWorkshop::drawAttentionToShelf() {
    // The count goes on while the shelf is empty and is reset only when the effects run. After a
    // long empty spell, the first call that finds a product therefore runs them at once.
    if (++m_tickCount < kTicksBetweenCalls || !m_shelf || m_shelf->getChildrenCount() == 0) return;
    m_tickCount = 0;
    shake();
    glow();
}

void QVIsoWorkshop::shake() {
    if (!m_shelf) return;
    // Relies on tags without gaps from 0 and ends at the first missing one, so the halo is left
    // out. Each product waits 0.3 seconds longer than the one before: place 2 begins after 0.6
    // seconds.
    for (int place = 0; Node* product = m_shelf->getChildByTag(place); ++place) {
        product->runAction(act::sequence(
            {act::delay(kPulseSeconds * static_cast<float>(place)), pulse(kShelfPlaces[place].scale, 1.2f)}));
    }
}

void QVIsoWorkshop::glow() {
    if (!m_shelf) return;
    Node* halo = m_shelf->getChildByTag(kGlowTag);
    // The halo stays on the shelf between calls and is reused. Its depth puts it right behind the
    // front product and before the others.
    if (!halo)
        halo = BoardUtil::put(*m_shelf, BoardUtil::picture("340000.png"), kFrontProductMiddle, kFrontZ - 1, kGlowTag);
    halo->runAction(pulse(1, 1.8f));
}

void QVIsoWorkshop::stopShaking() {
    if (!m_shelf) return;
    for (Node* child : m_shelf->getChildren()) child->stopAllActions();
}

void QVIsoWorkshop::explodeAtShelf() {
    // Added to the container and not to the shelf, whose children are removed when checkCollect()
    // redraws it right afterwards.
    if (m_shelf) addParticles(*m_shelfContainer, "explosion.plist", m_shelf->getPosition() + kFrontProductMiddle);
}

// Collecting

bool QVIsoWorkshop::canHarvest() const {
    const QVItemDefault* product = oldestProduct(getModel());
    // The whole batch must fit: with 98 held and a limit of 100, a batch of 2 goes in and a batch
    // of 3 doesn't.
    return product && gameSession()->getMaterialItemNum() + product->make_num_onetime <= activePlayer()->material_max;
}

// Collects one product per call, the oldest. The view and the record change at once, without
// waiting for the server's answer.
void QVIsoWorkshop::checkCollect() {
    const QVItemDefault* product = oldestProduct(getModel());
    if (!product) return;
    if (!canHarvest()) {
        Gui::shared()->showFullStorageLayer(ItemType::kMachine);
        return openToolMenu();
    }
    explodeAtShelf();
    auto& finished = getModel()->finishedList;
    // The id and the index must be read before the erase below. The product itself is a database
    // record, so it can still be used afterwards.
    QVNetCommand* command = QVNetCommand::create("building/WorkshopHarvest")
                                ->add("packageStr", gameSession()->packageToStr())
                                ->add("itemid", finished.front().itemId)
                                ->add("itemindex", finished.front().index);
    finished.erase(finished.begin());
    Production::reportEvent("newjgj-in", "oldjgj-in", product->name);
    addBuff(addIdentity(command));
    if (product->id == ItemId::kBread) Production::reportTutorialStep(command, "Harvest334005");
    command->onSuccess(this, &QVIsoWorkshop::harvestCallBack)->send();
    // Comes after the erase, since it redraws the shelf from the finished list.
    collectProduct(Reward::item(product->id, product->make_num_onetime),
                   Reward::amount(Reward::kExp, product->output_exp));
}

void QVIsoWorkshop::collectProduct(Dictionary* goods, Dictionary* experience) {
    setHarvestProduct();
    for (Dictionary* reward : {goods, experience}) {
        if (reward && !reward->empty()) flyReward(reward);
    }
    getModel()->setState();
}

void QVIsoWorkshop::harvestCallBack(QVNetResult* result) {
    // Without a result this is 0. The level is only ever raised here, so a missing or lower answer
    // changes nothing.
    const int stars = result ? result->reply().intValue("lv") : 0;
    if (getModel() && stars > getModel()->lv) {
        getModel()->lv = stars;
        if (ItemId::isAmong(getItemId(), ItemId::kSharedStarWorkshops)) {
            // These buildings share one level, so it is copied to each one on the stage with the
            // same item id.
            for (QVIsoEntity* twin : QVGameController::shared()->getIsoStage()->getEntitiesByItemId(getItemId())) {
                twin->getModel()->lv = stars;
            }
        }
    }
    QVIsoEntity::harvestCallBack(result);
}

}  // namespace Tolvane
