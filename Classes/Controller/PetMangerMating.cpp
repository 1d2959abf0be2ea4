// The mating of two zoo animals, and the birth. The game draws the young itself and waits for no reply.

#include <algorithm>

#include "Controller/PetManger.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Ext/QVViewport.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPetBuilding.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Util/CommUtil.h"
#include "Util/Reward.h"
#include "Util/UIUtil.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Iso/AnimalKeeping.h"
#include "View/Iso/Production.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {

namespace {

// Also the young that calLittleAnimalId falls back on when none can be drawn.
constexpr int kCommonPig = 10010;
constexpr int kRarerPig = 10011;
constexpr int kRarestAlpacaLevel = 3;

// From the cell of the animal that was tapped.
constexpr GridPoint kPartnerOffset{1, -1};
// With the tapped animal at 10,10, the partner goes to 11,9, the effect plays at 11,10 and the
// young is born at 12,11.
constexpr GridPoint kEffectOffset{1, 0};
constexpr GridPoint kBirthOffset{2, 1};

// The weights are in percent, for the levels from 1 on; 0 when they do not reach the number drawn.
int drawLevel(std::string_view weights) {
    // Each weight is taken off the number until nothing is left. With "70,25,5" a draw of 80
    // leaves 10 after the first weight and -15 after the second, which gives level 2. With "70,20"
    // a draw of 95 still has 5 left at the end, hence 0.
    int rest = Random::between(0, 100);
    int level = 0;
    for (const std::string& weight : splitText(weights, ',')) {
        ++level;
        rest -= toInt(weight);
        if (rest <= 0) return level;
    }
    return 0;
}

void spendCaresses(QVNewAnimal& animal) {
    animal.caress = 0;
    animal.mateTime = CommUtil::secondNow();
}

Dictionary* describeParent(const QVNewAnimal& animal) {
    Dictionary* parent = Dictionary::create();
    // An animal's own dataid is only its place in a house, so the house has to be named with it.
    parent->set("dataid", Integer::create(animal.house->dataid));
    parent->set("itemindex", Integer::create(animal.dataid));
    parent->set("itemid", Integer::create(animal.itemid));
    return parent;
}

}  // namespace

std::vector<RefPtr<QVNewAnimal>> PetManger::getMatablePetArray(std::string_view breed,
                                                               std::string_view ownPetId) const {
    const auto isAtHand = [&](const QVNewAnimal& animal) {
        // On a visit the player's own animals have no views to ask about, so breed and canBreed
        // alone decide. At home a mate must be another animal, be on the map and not be at play.
        if (isOnFriendsFarm()) return true;
        const QVIsoNewAnimal* view = findView(animal);
        return animal.getPetId() != ownPetId && view && view->getPetState() != QVIsoPet::RUNTOPLAY;
    };
    std::vector<RefPtr<QVNewAnimal>> mates;
    for (QVNewAnimal* animal : m_myPetArray) {
        if (animal->animalRecord->breed == breed && animal->canBreed() && isAtHand(*animal)) mates.emplace_back(animal);
    }
    return mates;
}

QVIsoNewAnimal* PetManger::findView(const QVNewAnimal& animal) const {
    for (QVIsoNewAnimal* view : getMyPetArray()) {
        // Compares pet ids, so the record passed in need not be the very object that the view
        // holds.
        if (view->getNewAnimal()->getPetId() == animal.getPetId()) return view;
    }
    return nullptr;
}

void PetManger::breed(QVIsoNewAnimal* asking, QVNewAnimal* mate) {
    // A view has no record when the farm was reloaded behind the dialog.
    if (m_isMating || !asking || !asking->getModel() || !mate) return;
    if (isOnFriendsFarm()) {
        // The mate is at home and has no view here, so one is made from the player's own record.
        QVIsoNewAnimal* guest = QVIsoNewAnimal::create();
        putOnMap(guest, mate);
        guest->setIsGuest(true);
        runToMate(guest, asking);
    } else if (QVIsoNewAnimal* partner = findView(*mate)) {
        runToMate(partner, asking);
    }
}

void PetManger::setpet1(QVIsoNewAnimal* view) {
    m_pet1 = view;
}

void PetManger::setpet2(QVIsoNewAnimal* view) {
    m_pet2 = view;
}

void PetManger::setbron(QVIsoNewAnimal* view) {
    m_bron = view;
}

void PetManger::runToMate(QVIsoNewAnimal* partner, QVIsoNewAnimal* asking) {
    setIsMating(true);
    // The pair is set before either animal runs, because runCompleteCallBack works on these two
    // fields.
    setpet1(partner);
    setpet2(asking);
    const GridPoint cell = asking->getCell();
    // The tapped animal is sent to the cell it is already in, since runCompleteCallBack waits for
    // two arrivals.
    asking->runToMate(cell.x, cell.y);
    partner->runToMate(cell.x + kPartnerOffset.x, cell.y + kPartnerOffset.y);
}

void PetManger::runCompleteCallBack() {
    // The first arrival only raises the count; the second goes on and clears it for the next pair.
    if (++m_arrivals < 2) return;
    m_arrivals = 0;
    m_pet1->play(QVIsoPet::Pose::Mating);
    m_pet2->play(QVIsoPet::Pose::Mating);

    QVGameController* controller = QVGameController::shared();
    if (gameSession()->useGuide1) {
        const float scale = UIUtil::getResolutionRate(true);
        controller->getMapViewport()->zoomToSmooth(scale, scale / 2);
    }
    m_mateEffect->setScreenAnimtions("Mating", "Mate_Doing", false,
                                     Callback::create([] { shared()->mateCompleteCallBack(); }));
    m_mateEffect->setPosition(QVMap::gridToOpengl(m_pet2->getCell() + kEffectOffset));
    // The same effect node serves each mating, which is why mateCompleteCallBack and stop take it
    // out of its layer.
    controller->getIsoStage()->getAnimationLayer()->addChild(m_mateEffect);
}

void PetManger::mateCompleteCallBack() {
    m_mateEffect->removeFromParent();
    // A stop or clear while the effect was playing has ended the mating, and then nothing is born,
    // paid or reported.
    if (!m_isMating) return;
    QVAudioEngine::shared()->playEffect("newAnimalBirth");
    const int animalId = calLittleAnimalId();
    const int character = getAnimalPropertyType();
    // This comes first because it sets m_bron, which the book test and the last line of this
    // method read.
    giveBirth(animalId, character);
    payForMating();

    const bool belongsInBook = m_bron && m_bron->getAnimalRecord()->breed != "alpaca";
    // The order of the tests matters: collect is also called during the tutorial, and only the
    // opening of the book is held back then. Alpacas never get as far as collect.
    if (belongsInBook && QVAnimalBookLayer::shared()->collect(animalId) && !gameSession()->useGuide1)
        Scheduler::shared()->scheduleOnce(this, &PetManger::showAnimalBook, QVAnimalBookLayer::kOpeningDelay);
    reportMating(animalId, character);

    for (QVIsoNewAnimal* parent : {m_pet1.get(), m_pet2.get()}) {
        if (gameSession()->useGuide1) {
            parent->setCanMove(true);
            parent->setIsSelected(false);
        }
        parent->play(QVIsoPet::Pose::Idle);
    }
    if (!m_bron) bornCompleteCallBack();  // there is no birth to wait for
}

void PetManger::giveBirth(int animalId, int character) {
    // The chosen mate is the player's own even on a visit, so the young gets its place in the
    // player's house, not the friend's.
    QVNewAnimalHouse* house = m_pet1->getNewAnimal()->getNewHouse();
    const std::string text = newbornText(animalId, character);
    // The count is read before addAnimal raises it: in a house with animals 0, 1 and 2 the young
    // gets index 3. An unknown animal gives null here, which also drops the young of the mating
    // before.
    setbron(addNewAnimal(text, house->getAnimalCount(), house));
    house->addAnimal(text);
    if (!m_bron) return;
    m_bron->setIsGuest(isOnFriendsFarm());
    const GridPoint cell = m_pet2->getCell() + kBirthOffset;
    m_bron->born(cell.x, cell.y);
}

// A friend's animal keeps its caresses; the player pays for them with energy.
void PetManger::payForMating() {
    spendCaresses(*m_pet1->getNewAnimal());
    // At home both parents spend their caresses and the method ends here, without a cost in energy
    // or a reward.
    if (!isOnFriendsFarm()) return spendCaresses(*m_pet2->getNewAnimal());
    // The price is the care_value of the friend's animal, passed as a negative change.
    activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, -m_pet2->getAnimalRecord()->care_value);
    m_pet2->flyReward(Reward::amount(Reward::kCharm, 1));
}

void PetManger::reportMating(int animalId, int character) {
    Dictionary* asking = describeParent(*m_pet2->getNewAnimal());
    if (const QVPlayer* host = QVGameController::shared()->getNeighbor()) {
        // The tapped animal lives on the host's farm, so the host's id goes with that parent and
        // not with the mate.
        asking->set("fgameuid", Integer::create(host->gameuid));
        QVDevice::onUMEvent("haoyou", "jiaopei-pet");
    } else {
        Production::reportEvent("newpet", "oldpet", "jiaopei");
    }
    QVNetCommand* command = QVNetCommand::create(Command::kZoo)
                                ->add("animal1", describeParent(*m_pet1->getNewAnimal()))
                                ->add("animal2", asking)
                                ->add("bornid", animalId)
                                ->add("character", character)
                                ->add("action", "doMate")
                                ->onSuccess(this, &PetManger::onMerchantsBack);
    Production::reportTutorialStep(command, "ZooMate");
    command->send();
}

void PetManger::onMerchantsBack() {
    if (isOnFriendsFarm()) gameSession()->publicMerchants(MissionId::kMateAtFriend);
}

void PetManger::showAnimalBook() {
    QVAnimalBookLayer::shared()->open();
}

void PetManger::bornCompleteCallBack() {
    for (QVIsoNewAnimal* view : {m_pet1.get(), m_pet2.get(), m_bron.get()}) {
        // The references keep the views alive even when the farm is reloaded, but a view may have
        // lost its record by then and is passed over.
        if (view && view->getModel()) view->endMate();
    }
    // Until this is cleared, breed turns away each new pair.
    m_isMating = false;
}

int PetManger::calLittleAnimalId() const {
    const int first = m_pet1->getAnimalRecord()->id;
    const int second = m_pet2->getAnimalRecord()->id;
    // The tutorial leaves nothing to chance: two common pigs give the rarer one there.
    if (gameSession()->useGuide1 && first == kCommonPig && second == kCommonPig) return kRarerPig;
    const int drawn = useRategGetAnimalId(first, second);
    return drawn > 0 ? drawn : kCommonPig;
}

int PetManger::useRategGetAnimalId(int firstId, int secondId) const {
    const QVDatabaseDefault& database = *QVDatabaseDefault::shared();
    const QVAnimalDefault* first = database.animalForKey(firstId);
    const QVAnimalDefault* second = database.animalForKey(secondId);
    if (!m_zooRate || !first || !second) return 0;

    const auto [lower, higher] = std::minmax(first->mate_level, second->mate_level);
    // The lower level comes first in the key, so parents of levels 3 and 1 look up "13" in either
    // order.
    int level = drawLevel(m_zooRate->text(fmt::format("{}{}", lower, higher)));
    // A drawn 4 becomes 3 here, while lower levels, 0 included, stay as they are.
    if (first->type == "alpaca") level = std::min(level, kRarestAlpacaLevel);

    std::vector<int> young;
    for (const QVAnimalDefault* animal : database.animalList) {
        // The breed is that of the first animal, which matters when calFreeAnimalId pairs two
        // different breeds.
        if (animal->mate_level == level && animal->breed == first->breed) young.push_back(animal->id);
    }
    return young.empty() ? 0 : young[Random::below(static_cast<int>(young.size()))];
}

int PetManger::calFreeAnimalId() const {
    const int first = randDifLevelItem(ItemId::kCircusAnimal, 1);
    const int second = randDifLevelItem(ItemId::kCircusAnimal, 2);
    // The two drawn animals only act as parents for the draw. If either list gives none, the rarer
    // pig is the gift.
    return first != 0 && second != 0 ? useRategGetAnimalId(first, second) : kRarerPig;
}

}  // namespace Tolvane
