#pragma once

#include "View/Iso/ZooRoamer.h"

namespace engine {
class Sprite;
}

namespace Tolvane {

class QVNetCommand;
class QVNewAnimal;

// A zoo animal. It roams around the zoo house, grows up with its first meal, sleeps until its product is harvested,
// and mates once it has been caressed enough. Every action changes the record at once; no reply is read.
class QVIsoNewAnimal : public ZooRoamer {
public:
    static constexpr int kMatingTipTag = 101;  // the child that blinks while it may mate
    static constexpr int kBowlTag = 102;       // the child that is its food bowl while it eats

    static QVIsoNewAnimal* create() { return make<QVIsoNewAnimal>(); }
    QVIsoNewAnimal();
    ~QVIsoNewAnimal() override;

    // Takes a QVNewAnimal.
    void initData(QVEntity* record) override;
    void dispose() override;
    // None once disposed.
    QVNewAnimal* getNewAnimal() const;
    std::string getState() const override;

    // Orders
    void runFree(Move move = Move::Any) override;
    void runToHouse(int x, int y) override;
    void runToPlay(const std::string& decorationId, int dataId) override;
    void sleep() override;
    // Plays the birth on that cell, and reports its end to PetManger::bornCompleteCallBack().
    void born(int x, int y);
    // For the tutorial: puts it beside the house, and makes it stand still.
    void setFixedPos();
    void stopForGuide();

    // What the player does with it
    void onClick() override;
    void onDoubleClick() override;
    bool canMove() override;
    ActionTools currentActionTools() override;
    void onFingerOver() override;
    void doToolUpAction(Node*) override {}
    void buyNeedSourceBack() override;
    void speedUpProducing(int cashPrice) override;
    void showChoosePanel();
    // Asks first; either answer leads back to the zoo house's dialog.
    void showSellPanel();
    bool isFullCaress() const;

    // The timer bar
    std::vector<std::string> getStatusTips() override;
    int getLeftTime() override;
    int getTotalTime() override;

    void onGameTick() override;

private:
    // QVIsoNewAnimal.cpp
    bool isAlpaca() const;
    void constructor() override;
    Point runFreeTarget() override;
    // With `reserve`, a tile in front becomes this animal's home spot.
    QVTile* getPositionAround(const QVRect& area, int ring, bool reserve) override;
    void runToSurroundings(std::string_view state, int speed, const QVRect& area, int ring, bool reserve);
    void standStill();
    void onCloseTip();
    void initNpcTip();
    void hideNpcTip();
    void startInteractionJump() override;
    void playInteractionJump(int bouncesLeft);
    void endInteractionJump();

    // QVIsoNewAnimalActions.cpp
    QVNetCommand* createCommand(const char* name) const;
    void waitWithMenu();
    bool isOccupied() const;
    void doCareless(bool byDoubleTap);
    void playCaress();
    void careCompleteCallBack(Node* hearts);
    void refreshMenuAfterCaress();
    void animalEat(bool useCash);
    void harvest();
    void showHarvest() override;
    void sell();
    void cancelsell();
    bool mayChooseAmong(const std::vector<RefPtr<QVNewAnimal>>& mates) const;

    RefPtr<Sprite> m_matingTip;
    int m_tipTicks;
    bool m_waitingForTap = false;  // it stands still because its tool menu is open
    bool m_keepWaiting = false;    // the menu is closing only to make way for another panel of its own
};

}  // namespace Tolvane
