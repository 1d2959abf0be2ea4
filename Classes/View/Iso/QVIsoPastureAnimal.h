#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// One animal in a pen.
class QVIsoPastureAnimal : public Node {
public:
    static QVIsoPastureAnimal* create() { return make<QVIsoPastureAnimal>(); }

    int getItemId() const {
        NOT_BUILT();
        return 0;
    }
    void initData([[maybe_unused]] int slot, [[maybe_unused]] int itemId, [[maybe_unused]] int feedTime) {
        NOT_BUILT();
    }
};

}  // namespace Tolvane
