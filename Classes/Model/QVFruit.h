#pragma once

#include <array>
#include <optional>

#include "Model/QVEntity.h"

namespace Tolvane {

class AttributeList;

// A fruit tree. It bears three crops and withers; a friend's help revives it for a fourth.
class QVFruit : public QVEntity {
public:
    // The numbers of fruits picked at which the tree passes to its next state.
    static constexpr std::array<int, 4> produceThresholds = {2, 5, 9, 13};
    static constexpr int kRevived = 3;  // a helped_state

    // Age
    static int getMaxshowState() { return 3; }
    static int getMaxState() { return static_cast<int>(produceThresholds.size()) - 1; }
    static const std::array<int, 4>& getFruitProduceArray() { return produceThresholds; }
    // 1 to 4 for the crop that it is at, 5 once spent.
    int treeStates() const;

    // Growth
    int millisToHarvest() const;  // seconds, despite the name
    int getPlantTime();           // a tree without one starts now
    void speedUp();
    void relive();
    // Derives the build state; true when it differs from that of the last call.
    bool setTreeState();

    // Fruit
    const AttributeList& getFruitpositionArray() const;
    // The slots in which fruit still hangs.
    const std::vector<int>& fruitstringArray();
    // True when that was the last fruit, so that a new crop starts.
    bool harvestFruit(int slot);

    // The item id of the tool that fells the tree.
    std::string getDestoryItem() const;

    bool isProducing() override;
    bool isProductingHalfPassed() override;
    bool isWithered() override;
    bool isReadyToHarvest() override;

    std::optional<std::vector<int>> fruitSlots;  // none until asked for

private:
    int secondsGrown();
    int fruitsPerCrop() const;
};

}  // namespace Tolvane
