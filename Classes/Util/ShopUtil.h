#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

namespace Tolvane {

class QVIsoEntity;

// Decides whether what was dropped from the shop can be paid for, and offers a way when it cannot.
class ShopUtil : public Shared<ShopUtil> {
public:
    bool checkCanBuy(QVIsoEntity*) {
        NOT_BUILT();
        return false;
    }
    bool checkCanBuy(QVIsoEntity* /*house*/, Node* /*animal*/) {
        NOT_BUILT();
        return false;
    }
};

}  // namespace Tolvane
