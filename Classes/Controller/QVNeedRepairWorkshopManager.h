#pragma once

#include <map>

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

class QVEntity;

// Notes which of five buildings the farm has, and so has repaired. The shop asks it, but nothing needs a repair.
class QVNeedRepairWorkshopManager : public Shared<QVNeedRepairWorkshopManager, Node> {
public:
    bool isNeedRepairBuild([[maybe_unused]] int itemId) const { return false; }
    // Marks the record's kind as repaired, if it is one of the five.
    void initBuildData(const QVEntity* record);
    // Marks them all as broken again.
    void stop();

private:
    // The sugar mill, the cake shop, the ice cream parlour, and the houses of dog and cat.
    std::map<int, bool> m_isBroken = {{230015, true}, {230018, true}, {240001, true}, {220010, true}, {220011, true}};
};

}  // namespace Tolvane
