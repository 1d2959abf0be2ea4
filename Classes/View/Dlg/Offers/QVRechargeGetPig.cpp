/*
 * Offers a pig to players who recharge, and places it in the animal house when they take it.
 * onActive sets the time left, the button and a fresh animated pig at each show. onPigClick does
 * everything locally first, from the effects to the new animal, and then sends the claim to the
 * server. m_takenIn ties the claim to the session in which it was made.
 */
#include "View/Dlg/Offers/QVRechargeGetPig.h"

#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Ext/QVDevice.h"
#include "Ext/QVViewport.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPetBuilding.h"
#include "Net/ActivityCommand.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Activity/ActivityKit.h"
#include "View/Dlg/Offers/QVGetPigEffects.h"
#include "View/Dlg/Offers/QVGetPigNode.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kActivity[] = "PayActivity";
constexpr GridPoint kGate{24, 9};
constexpr int kPigCharacter = 1;

// openparams is a text of pairs, split at commas and colons. An end time of 1000 read at 940 gives
// 60; after the end the result is negative.
int secondsLeft() {
    const int endTime = CommUtil::strToDic(gameSession()->openparams, ",", ":")->intValue("PayPig");
    return endTime - CommUtil::getCurrentTime();
}

}  // namespace

QVRechargeGetPig::QVRechargeGetPig() : SharedDialog("fristRechargePig.ccbi", "QVRechargeGetPig") {}

void QVRechargeGetPig::bind(LayoutBindings& layout) {
    layout.member("timeLb", m_timeLeft);
    layout.member("pigAinLayer", m_pigHolder);
    layout.member("pigBtn", m_pigButton);
    layout.button("onCloseBtnClick", this, &QVRechargeGetPig::onCloseButtonClick);
    layout.button("onRechargeClick", this, &QVRechargeGetPig::onRechargeClick);
    layout.button("onPigClick", this, &QVRechargeGetPig::onPigClick);
}

void QVRechargeGetPig::onActive() {
    m_timeLeft->setString(ActivityKit::timeLeftText(secondsLeft()));
    // The activity may still count as open after the pig is taken, so the session is compared too.
    // A new session object no longer matches, and the activity alone decides again.
    m_pigButton->setEnabled(gameSession()->isActivityOpen(kActivity) && m_takenIn.get() != gameSession());

    // Without this each show would add another pig on top of the last.
    m_pigHolder->removeAllChildren();
    QVGetPigNode* pig = QVGetPigNode::create();
    pig->setState(true);
    pig->setPosition({130, 20});
    pig->setScale(0.9f);
    m_pigHolder->addChild(pig);
}

void QVRechargeGetPig::onPigClick() {
    QVDevice::onUMEvent("userclick", "onPigClick");
    QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    // Tested before anything changes, so a refused click sends no claim and leaves the button
    // enabled for another try.
    if (!house || !house->acceptsOffer()) return;

    m_takenIn = gameSession();
    m_pigButton->setEnabled(false);
    QVGetPigEffects::shared()->open();
    QVViewport* camera = QVGameController::shared()->getMapViewport();
    camera->scrollToSmooth(camera->positionToCenter(QVMap::gridToOpengl(kGate)), nullptr, 0.5f);
    // Set before addNewAnimal, so that the marker is already in place when the animal is added.
    gameSession()->newPetMarker = QVGameSession::kPetArrivesAtGate;
    house->addNewAnimal(ItemId::kPetPig, kPigCharacter);

    Dictionary* arguments = Dictionary::create();
    // Tells the server which house received the pig.
    arguments->setInt("dataid", house->getModel()->dataid);
    // The channel stands between the action and its parameters.
    QVNetCommand::create("other/ActivityBase")
        ->add("activitykey", kActivity)
        ->add("action", "getAwardPig")
        ->add("ChannelId", QVGlobalData::shared()->config.channelId)
        ->add("activityParams", arguments)
        ->send();
}

void QVRechargeGetPig::onRechargeClick() {
    QVDevice::onUMEvent("userclick", "onRechargeClick");
    RechargeLayer::showCash();
}

}  // namespace Tolvane
