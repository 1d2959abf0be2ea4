/*
 * Runs a small game in which the player taps an animal until it gives up a reward. initData()
 * draws the number of hits and initSkin() builds the animal and its hidden bar. Each tap that
 * counts goes through takeHit(), showSlap() and moveAnimal(). The last hit starts the Dead state
 * with animationCB() as its callback, which flies the reward, and addValueForPlayer() takes the
 * animal out of the manager.
 */
#include "View/Iso/QVIsoHitAnimal.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVHitAnimalMananger.h"
#include "Core/Random.h"
#include "Ext/Notifications.h"
#include "Map/QVMap.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Tutorial/QVTAManager.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/Reward.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/Particles.h"
#include "View/Node/QVHitAnimalNode.h"

namespace Tolvane {

namespace {

using State = QVHitAnimalNode::State;

constexpr char kGuideStep[] = "farmlandAnimalClicked";
constexpr int kFillTag = 2;
constexpr int kBarSeconds = 5;

void showSlap() {
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    Sprite* slap = CommUtil::imageToSprite("pia.png");
    if (!slap) return;
    // The slap hangs on the stage's animation layer and not on the animal, so it stays under the
    // finger while the animal hops away.
    slap->setPosition(stage->getAnimationLayer()->convertToNodeSpace(stage->getLastTouchPos()));
    slap->runAction(act::sequence({act::delay(0.5f), act::removeSelf()}));
    stage->getAnimationLayer()->addChild(slap);
}

GridPoint drawHop() {
    constexpr GridPoint kDirections[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    // The index stays within 0 to 3 only as long as unit() is below 1.
    const GridPoint direction = kDirections[static_cast<int>(4 * Random::unit())];
    // Draws under 0.8 give 3 cells and the rest give 4: 0.5 makes 2, which is raised to 3, and 0.9
    // makes 4.
    const int cells = std::max(static_cast<int>(5 * Random::unit()), 3);
    return {direction.x * cells, direction.y * cells};
}

}  // namespace

void QVIsoHitAnimal::initData(QVEntity* record) {
    QVIsoEntity::initData(record);
    // Gives 2 to 4 hits; a draw of 0.5 adds 1 and makes 3.
    m_hitsNeeded = 2 + static_cast<int>(3 * Random::unit());
}

void QVIsoHitAnimal::initSkin() {
    if (!getModel()) return;
    setSkinNode(Node::create());
    m_animalNode = QVHitAnimalNode::create();
    m_animalNode->init(getModel()->animalName, State::Show, false);
    m_animalNode->setPosition(0, -64);
    getSkinNode()->addChild(m_animalNode);

    // Must come before the content rectangle, which starts at getPosition().
    setPositionByModel();
    const Size size{m_animalNode->getWidth(), m_animalNode->getHeight() / 2 + 50};
    setDisplayContentRect({getPosition(), size});
    setContentPositionOffset(-size.width / 2, m_animalNode->getPositionY() + size.height, true);
    addProgressBar();
    // The stage does not tick the layer that pests run about in.
    schedule(&QVIsoHitAnimal::onGameTick, 1);
    QVIsoEntity::initSkin();
}

void QVIsoHitAnimal::addProgressBar() {
    m_tipLayer = Node::create();
    m_tipLayer->addName("hitBar");
    m_tipLayer->addChild(CommUtil::imageToSprite("sProgressBarbg1.png"));
    if (Sprite* fill = CommUtil::imageToSprite("sProgressBar.png")) {
        // Anchored at its left edge, so that takeHit() shrinks the fill towards the left by
        // scaling it.
        fill->setAnchorPoint({0, 0.5f});
        fill->setPosition(-fill->getContentSize().width / 2, -1);
        m_tipLayer->addChild(fill, 0, kFillTag);
    }
    m_tipLayer->addChild(CommUtil::imageToSprite("sProgressBarBg2.png"));
    m_tipLayer->setPosition(0, -40);
    m_tipLayer->setVisible(false);
    addChild(m_tipLayer);
}

void QVIsoHitAnimal::showAnimation() {
    if (m_animalNode) m_animalNode->setState(State::Exist, true);
    addParticles(*this, "Chest_Star.plist");
}

bool QVIsoHitAnimal::checkOver(int x, int y) const {
    return m_animalNode && getBoundBox().contains(QVMap::gridToOpengl(x, y));
}

void QVIsoHitAnimal::onClick() {
    if (!getModel() || !m_animalNode) return;
    if (gameSession()->workshopAnimalGuide && QVHitAnimalMananger::shared()->getFarmlandAnimal()) {
        QVTAManager::shared()->removeArrow();
        NotifyUtil::shared()->postText(Notification::kFeatureGuide, kGuideStep);
    }
    QVAudioEngine::shared()->playEffect("AnimalHit");
    // The guide step and the sound come before this test, so a tap during a hop is heard but takes
    // no hit.
    if (m_hitCount >= m_hitsNeeded || m_moving) return;
    takeHit();
    showSlap();
    moveAnimal();
}

void QVIsoHitAnimal::takeHit() {
    // With 3 hits needed, the first leaves 2 and the bar shows two thirds. The casts below matter,
    // as whole numbers would divide to 0.
    const int hitsLeft = m_hitsNeeded - ++m_hitCount;
    m_lastHitTime = CommUtil::getCurrentTime();
    m_tipLayer->setVisible(true);
    if (Node* fill = m_tipLayer->getChildByTag(kFillTag)) {
        fill->setScaleX(static_cast<float>(hitsLeft) / static_cast<float>(m_hitsNeeded));
    }
    if (hitsLeft > 0) {
        m_animalNode->setState(State::Beat, true);
    } else {
        m_animalNode->setState(State::Dead, false, Callback::create(this, &QVIsoHitAnimal::animationCB));
    }
}

void QVIsoHitAnimal::moveAnimal() {
    const GridPoint target = getIsoRect().corner() + drawHop();
    // The grid position changes at once, while the picture slides there over half a second.
    // m_moving blocks further hits until the last step of the action clears it.
    moveToGrid(target.x, target.y);
    m_moving = true;
    runAction(act::sequence({act::easeExponentialOut(act::moveTo(0.5f, QVMap::gridToOpengl(target))),
                             act::call(this, [this] { m_moving = false; })}));
}

void QVIsoHitAnimal::onGameTick() {
    // A hit at second 100 keeps the bar up through 105; each new hit starts the wait again.
    if (m_tipLayer && CommUtil::getCurrentTime() - m_lastHitTime > kBarSeconds) m_tipLayer->setVisible(false);
}

void QVIsoHitAnimal::animationCB() {
    // Without a reward nothing is sent or flown. Otherwise the command names only the first key,
    // while the whole dictionary flies.
    if (!m_rewardDic || m_rewardDic->empty()) return;
    QVNetCommand* command = QVNetCommand::create("reward/GetRandomReward")->add("itemid", m_rewardDic->begin()->key);
    if (QVHitAnimalMananger* pests = QVHitAnimalMananger::shared(); pests->getFarmlandAnimal()) {
        command->add("guideKey", kGuideStep);
        // Cleared once the guide key is added, so animals hit later don't send it again.
        pests->setFarmlandAnimal(nullptr);
    }
    Dictionary* reward = Dictionary::create();
    reward->set(Reward::kPackage, m_rewardDic);
    flyReward(reward);
    command->send();
}

void QVIsoHitAnimal::addValueForPlayer(Node* icon, Dictionary* reward) {
    QVIsoEntity::addValueForPlayer(icon, reward);
    // Comes last, after the base class has finished with this view.
    QVHitAnimalMananger::shared()->removeAnimal(this);
}

}  // namespace Tolvane
