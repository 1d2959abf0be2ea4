#pragma once

#include "View/Node/QVSpineNode.h"

namespace Tolvane {

class QVAnimalDefault;
class QVIsoPasture;
class QVNetCommand;

// One animal in a pen, or on its way there from the shop. It keeps its own clock: hungry until fed, then producing,
// then ready. While it produces it strolls between the pen's standing points.
class QVIsoPastureAnimal : public Node {
public:
    // Of these, Hungry, Grow and Harvest say how far it is.
    using State = QVSpineNode::State;

    static QVIsoPastureAnimal* create() { return make<QVIsoPastureAnimal>(); }
    QVIsoPastureAnimal();
    ~QVIsoPastureAnimal() override;

    // A feed time of 0 is hungry.
    void initData(int slot, int itemId, int feedTime);
    // Joins the pen, where it holds that standing point.
    void setPasture(QVIsoPasture* pasture, int point);
    int getItemId() const { return m_itemId; }
    const QVAnimalDefault* getAnimalRecord() const { return m_record; }
    // The text key of its product's name.
    std::string getProductName() const;

    // How far it is
    State getState() const;
    bool isFeedable() const { return getState() == State::Hungry; }
    bool isProducing() const { return getState() == State::Grow; }
    bool isHarvestable() const { return getState() == State::Harvest; }
    int remainHarvestTime() const;
    // The cash that ends the wait.
    int getSpeedPoint() const;

    // Where a finger hits it, in its parent's space.
    Rect getRect() const;
    // The sound that goes with the current frame; the skeletons have none.
    std::string_view renderClip() const { return {}; }

    // What the pen hands on
    void onGameTick();
    void onFingerOver();
    void speedUpProducing(int cashPrice);

private:
    void show(State state, Callback* onEnd = nullptr);
    void randWalk();
    void walkToDesPoint(int point);
    void walkCallBack();

    QVNetCommand* createCommand(const char* name) const;
    void sendOwnCommand(QVNetCommand* command, const char* tutorialStep);
    bool isTutorialChick() const;
    void newbieAction();

    bool canHarvest();
    void doHarvest();
    void showHarvestProgressBar();
    void onFinishedHarvest();
    void doFeed(bool useCash);
    void doFeedUseCash();
    void doFeedUseCashSuc();

    WeakPtr<QVIsoPasture> m_pasture;
    const QVAnimalDefault* m_record = nullptr;
    int m_slot = 0;
    int m_itemId = 0;
    int m_feedTime = 0;

    RefPtr<QVSpineNode> m_skin;
    State m_shownState = State::Hungry;  // stays Grow during a walk
    int m_point = 0;                     // that it stands on or walks to
    bool m_isWalking = false;
    bool m_spedUp = false;  // ready through cash rather than time, until her picture shows it
};

}  // namespace Tolvane
