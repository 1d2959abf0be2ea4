#pragma once

#include "View/Iso/QVIsoWorkshop.h"
#include "View/Node/QVTrainNode.h"

namespace Tolvane {

// The train: first a wreck that coins repair, then a building site, and at last a train that leaves with its cargo
// and comes back with new orders.
class QVIsoTrain : public QVIsoWorkshop {
public:
    using State = QVTrainNode::State;

    // Where the wreck and the site stand.
    static constexpr GridPoint kSiteCell{-3, 31};

    static QVIsoTrain* create() { return make<QVIsoTrain>(); }
    QVIsoTrain() { setClassName("QVIsoTrain"); }

    // It counts as away from the moment it sets off.
    bool isAway() const { return m_isAway; }
    bool getIsMoving() const { return m_isMoving; }
    void trainLeave(State state);
    void trainBack();
    // Whether every box of the farm on screen is loaded.
    bool isFull() const override;
    void showLoaded();

    void initData(QVEntity* record) override;
    void initSkin() override;
    void initSkin2() override;
    void onFinishedShow() override;
    bool checkRes() override { return true; }
    bool canMove() override { return false; }
    void onClick() override;
    using QVIsoEntity::checkOver;
    bool checkOver(int x, int y) const override;
    std::vector<std::string> getStatusTips() override;
    void onEnterFrame() override;
    void onGameTick() override;

private:
    void adjustAniPos() override;
    void showSitePicture(Node& display);
    void addTrain(Node& display);
    void leaveComplete();
    void backComplete();
    bool isInService() const;
    void watchClock();

    void answerGuide();
    void offerRepair();
    void unlockTrain();
    void cancelUnlockTrain() { m_isUnlocking = false; }
    void giveUpSuccess() { m_awaitsGiveUp = false; }

    RefPtr<QVTrainNode> m_train;  // none until the site is opened
    bool m_isAway = false;
    bool m_isMoving = false;
    bool m_isUnlocking = false;
    bool m_awaitsGiveUp = false;
};

}  // namespace Tolvane
