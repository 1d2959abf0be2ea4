#pragma once

#include "View/Iso/ZooRoamer.h"

namespace Tolvane {

class QVHerdingDog;

// The dog of the zoo house. It runs about one spot of the farm, and never eats, sleeps or produces.
class QVIsoHerdingDog : public ZooRoamer {
public:
    static QVIsoHerdingDog* create() { return make<QVIsoHerdingDog>(); }
    QVIsoHerdingDog() { setClassName("QVIsoHerdingDog"); }

    // Takes a QVHerdingDog.
    void initData(QVEntity* record) override;
    // None once disposed.
    QVHerdingDog* getHerdingDog() const;
    // Without a zoo house it stands still.
    void runFree(Move move = Move::Any) override;
    void sleep() override { runFree(); }
    void onClick() override { runFree(); }
    void onDoubleClick() override {}
    int getLeftTime() override;
    int getTotalTime() override;

private:
    void constructor() override;
    Point runFreeTarget() override;
};

}  // namespace Tolvane
