#pragma once

#include "Model/QVEntity.h"

namespace Tolvane {

// A workshop: first a building site, then a queue of products.
class QVWorkshop : public QVEntity {
public:
    void setData(const Dictionary* data) override;
    // Sorts "item:start,item:start" into the finished and the producing list.
    virtual void setWorkInfo(const std::string& text);
    // The factor by which stars or the merchants' buff shorten production.
    float calculateReduceTimeRate() const;
    // The same for the stars alone.
    float starRate() const;

    void setState() override;
    // Posts "WORKSHOP_STATE_CHANGE" when the state changes.
    void setBuildingState(BuildingState newState) override;
    bool isPlaced() override;
    bool isConstructing() override;
    bool isConstructionComplete() override;
    bool isWaittingProducing() override;
    bool isProducing() override;
    bool isReadyToHarvest() override;

    const QVBuildingDefault* workshopRecord = nullptr;

protected:
    void resetQueue(const std::string& text);
    // Logs an id that has no item record.
    static const QVItemDefault* findProduct(const std::string& itemId);

private:
    int buildTime() const;
    bool isBuilt();
};

}  // namespace Tolvane
