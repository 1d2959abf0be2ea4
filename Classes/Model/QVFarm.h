#pragma once

#include "Model/QVEntity.h"

namespace Tolvane {

// A field and the crop on it.
class QVFarm : public QVEntity {
public:
    // Sows the crop of that item id; "0" leaves the field bare.
    void startProduce(std::string_view plantId);
    void speedUp();

    // Seconds until the crop is ripe; negative afterwards.
    int getProductTimeLeft() const;
    // The crop's picture: 0 in the first half of its growth, 1 in the second, 2 or more once ripe.
    int getCacheKeyNum() const;

    void setState() override;
    void setBuildingState(BuildingState newState) override;
    bool isWaittingProducing() override;
    bool isProducing() override;
    bool isProductingHalfPassed() override;
    bool isReadyToHarvest() override;
};

}  // namespace Tolvane
