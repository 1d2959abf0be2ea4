#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

namespace Tolvane {

class QVDBBaseDefault;
class QVIsoEntity;

// Decides whether what was dropped from the shop can be paid for. When it cannot, the purchase is held and a dialog
// offers what is missing; paying there for tickets or coins completes it.
class ShopUtil : public Shared<ShopUtil> {
public:
    ShopUtil();
    ~ShopUtil() override;

    // True when the caller may go ahead at once.
    bool checkCanBuy(QVIsoEntity* view);
    bool checkCanBuy(QVIsoEntity* house, Node* animal);
    bool checkCanBuy(int itemId);

    // Whether the player has a piece of this decoration or field in storage, which is placed for free.
    static bool isInStorage(const QVDBBaseDefault& record);
    // Trees and decorations may be owned in any number.
    static bool hasNoLimit(const QVDBBaseDefault& record);

private:
    bool checkTickets(const std::string& ticketCost);
    bool checkCoins(int price);
    void buyNeedSourceBack(Dictionary* missingTickets);
    void coinToCashBack(int cash, int coins);
    void doBuyAct();

    RefPtr<QVIsoEntity> m_view;  // what was dropped, or the house that the animal was dropped on
    RefPtr<Node> m_animal;
};

}  // namespace Tolvane
