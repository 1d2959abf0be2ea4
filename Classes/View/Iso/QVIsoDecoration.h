#pragma once

#include "Database/Records.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A decoration or one of the two storages.
class QVIsoDecoration : public QVIsoEntity {
public:
    static QVIsoDecoration* create() { return make<QVIsoDecoration>(); }
    QVIsoDecoration() { setClassName("QVIsoDecoration"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
    // Whether it joins its neighbours, as fences and roads do; see QVIsoDecLinkController for the variants.
    bool isLinkIso() const { return getBuildingRecord() && getBuildingRecord()->can_link == 1; }
    virtual void changeSkin(int /*variant*/) { NOT_BUILT(); }
    // Flies the experience that buying it gives.
    void addBuyExp() { NOT_BUILT(); }
    void onDecorationRecover() { NOT_BUILT(); }
    bool getIsDoingInteraction() const {
        NOT_BUILT();
        return false;
    }
    void setIsDoingInteraction(bool) { NOT_BUILT(); }
    void runInteraction() { NOT_BUILT(); }
    bool checkfront(int /*x*/, int /*y*/) const {
        NOT_BUILT();
        return false;
    }
};

}  // namespace Tolvane
