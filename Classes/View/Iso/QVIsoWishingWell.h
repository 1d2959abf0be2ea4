#pragma once

#include "View/Iso/QVIsoWorkshop.h"

namespace Tolvane {

// The wishing well.
class QVIsoWishingWell : public QVIsoWorkshop {
public:
    static QVIsoWishingWell* create() { return make<QVIsoWishingWell>(); }
    QVIsoWishingWell() { setClassName("QVIsoWishingWell"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoWorkshop::initSkin();
    }
};

}  // namespace Tolvane
