#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A pest that carries a reward.
class QVIsoHitAnimal : public QVIsoEntity {
public:
    static QVIsoHitAnimal* create() { return make<QVIsoHitAnimal>(); }
    void setRewardDic(Dictionary*) { NOT_BUILT(); }
};

}  // namespace Tolvane
