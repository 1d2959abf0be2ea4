#pragma once

#include <array>
#include <optional>

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

class QVIsoPastureAnimal;

// A pen: a back picture, the animals, and a front picture. Each animal is fed, sped up and harvested by itself; the
// pen finds the one that a tap or a tool means. The animals exist once the picture is built.
class QVIsoPasture : public QVIsoEntity {
public:
    // The newbie tutorial's step that speeds up the chicks, and how many it has got through.
    static constexpr char kSpeedUpStep[] = "Speed10002";
    static int getTutorialSpeedUps();
    static void setTutorialSpeedUps(int count);

    static QVIsoPasture* create() { return make<QVIsoPasture>(); }
    QVIsoPasture();
    ~QVIsoPasture() override;

    void initSkin() override;
    bool canMove() override { return true; }

    // The animals
    // The hindmost first.
    std::vector<QVIsoPastureAnimal*> getAnimals() const;
    int getAnimalCount() const;
    int getHarvestableAnimalNum() const;
    bool hasHarvestableAnimal() const { return getHarvestableAnimalNum() > 0; }
    bool hasFeedableAnimal() const;
    // False for an empty pen.
    bool isAllHarvestable() const;
    bool isAllHungry() const;
    // The hindmost hungry one, or else the foremost of all.
    QVIsoPastureAnimal* getOneNeedFeedAnimal() const;
    // The hindmost producing one.
    QVIsoPastureAnimal* getOneNeedSpeedAnimal() const;
    // The one that the last tap or tool chose, if any.
    QVIsoPastureAnimal* getSAnimal() const { return m_sAnimal; }
    // Whether a visitor would find something to steal.
    bool onVisitFriendClick() { return hasHarvestableAnimal() && canThief(); }
    // The only kind that the pen takes, and its food.
    int getAnimalId() const;
    int getAnimalFoodId() const;

    // The standing points: each animal holds one.
    // Adds those that a mask, "<name>_hittest.png", marks as opaque; for a pen whose record lists none.
    void _initHittest2(const std::string& name);
    // A random free one; none when all are held.
    std::optional<int> reservePoint();
    // A new animal's: drawn again until a free one comes up; none when all are held.
    std::optional<int> _getOnePointIdx();
    // Puts a new animal at its point, moved by up to five points each way.
    void _adjustAnimalPosition(int point, Node* animal) const;
    int getPointCount() const { return static_cast<int>(m_points.size()); }
    void freePoint(int point);
    // In the animals' space.
    Point positionOfPoint(int point) const;
    // Those lower on the screen are drawn in front.
    void _sortAnimals();

    // Taps and tools
    using QVIsoEntity::checkOver;
    bool checkOver(int x, int y) const override;
    void onClick() override;
    ActionTools currentActionTools() override;
    void onFingerOver() override;
    void doToolUpAction(Node* dropped) override;
    // Also takes back a product that the server says was stolen.
    void harvestCallBack(QVNetResult* result) override;

    // The timer bar shows the chosen animal.
    std::vector<std::string> getStatusTips() override;
    int getLeftTime() override;
    int getTotalTime() override;
    const QVDBBaseDefault* getCurProduct() override;
    void speedUpProducing(int cashPrice) override;

    void onGameTick() override;
    void onEnterFrame() override;
    bool getCanPlaySound() const { return m_canPlaySound; }
    // Plays an animal's sound; how long until the next may play depends on the pen's size and the sounds before.
    void playAnimalSound();
    int getSoundDelay() const { return m_soundDelay; }
    // The calls of chickens, cows and sheep, each with its own countdown.
    static constexpr std::size_t kCallKinds = 3;
    int getSecondsUntilCall(std::size_t kind) const { return m_secondsUntilCall.at(kind); }

private:
    struct StandingPoint {
        Point position;
        bool isHeld = false;
    };
    using AnimalTest = bool (QVIsoPastureAnimal::*)() const;

    void _initHittest();
    void addStandingPoint(int x, int y);
    void initAnimals();
    void resumeSpeedUpTutorial();
    void _addOneAnimal(int feedTime);
    void _addAnimalToModel();
    void connectServeAddAnimal();

    int countAnimals(AnimalTest test) const;
    // The foremost animal under the finger, of those that pass the test if there is one.
    QVIsoPastureAnimal* _getSelectedAnimal(AnimalTest test = nullptr) const;
    QVIsoPastureAnimal* foremostProducingAnimal() const;
    std::string getHarvestId() const;

    void reSetCanPlaySound() { m_canPlaySound = true; }

    RefPtr<Node> m_animalNode;
    WeakPtr<QVIsoPastureAnimal> m_sAnimal;
    std::vector<StandingPoint> m_points;

    std::array<int, kCallKinds> m_secondsUntilCall{};  // of the chickens', the cows' and the sheep's calls
    bool m_canPlaySound = true;                        // the sounds that go with frames
    int m_soundBurst = 0;                              // how many of those since the last long pause
    int m_soundDelay = 0;                              // the last wait after one, in milliseconds
};

}  // namespace Tolvane
