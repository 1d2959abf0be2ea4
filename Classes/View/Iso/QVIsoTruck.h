#pragma once

#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVTruckNode.h"

namespace Tolvane {

class QVPlayerNpc;

// The order truck. It stands at the order board, drives an order away, and comes back with a reward that a tap
// unloads. QVNpcManager places it and keeps that reward.
class QVIsoTruck : public QVIsoEntity {
public:
    static constexpr int kUnlockLevel = 4;

    static QVIsoTruck* create() { return make<QVIsoTruck>(); }
    QVIsoTruck() { setClassName("QVIsoTruck"); }

    QVPlayerNpc* getNpcModel() const;
    bool getIsMoving() const { return m_isMoving; }
    void setIsMoving(bool moving) { m_isMoving = moving; }

    // Its first arrival, which the camera follows.
    void truckAppear();
    // The round trip of a delivery.
    void truckLeave();
    // Flies the "item:count" inputs onto its bed.
    void doInputAnimation(std::vector<std::string> inputs) { flyInputs(std::move(inputs)); }
    // Pays out the reward and tells the server.
    void rewardBack();
    void truckUnload();

    void initSkin() override;
    void onClick() override;
    void onEnterFrame() override;

private:
    using State = QVTruckNode::State;

    // A step of a drive: the truck changes its look and makes a sound.
    Action* turnInto(State state, const char* sound = nullptr);
    void show(State state, const char* sound = nullptr);
    GridPoint home() const;
    void appear2Func();
    void onLastBackComplete();
    void flyInTwoHalves(const std::string& key, int value);
    void orderRewardSuc(QVNetResult* result);

    RefPtr<QVTruckNode> m_skin;
    bool m_isMoving = false;
    bool m_cameraFollows = false;
};

}  // namespace Tolvane
