#pragma once

#include "Model/QVUserRecords.h"
#include "Prelude.h"

namespace Tolvane {

class QVIsoUnmoveable;

// Brings the visitors and the order truck to the own farm.
class QVNpcManager : public Shared<QVNpcManager> {
public:
    void start() { NOT_BUILT(); }
    void stop() { NOT_BUILT(); }

    void setorderBuilding(QVIsoUnmoveable*) { NOT_BUILT(); }
    // The reward that the truck is bringing back.
    QVUserOrder* gettruckRewardData() const { return m_truckReward; }

private:
    RefPtr<QVUserOrder> m_truckReward = makeRef<QVUserOrder>();
};

}  // namespace Tolvane
