#pragma once

#include "Prelude.h"

namespace engine {
class Sprite;
}

namespace Tolvane {

// The badge that tells how cheap an offer is, against the most that its goods may cost.
class QVTradeLayerManager : public Ref {
public:
    static constexpr char tipNameStr[] = "disTip_spe.png,disTip_70.png,disTip_80.png,disTip_90.png";
    static constexpr int kFullPrice = 4;

    // 0 below 60%; 1, 2 and 3 up to 70%, 80% and 90%; kFullPrice above.
    static int calPriceLevel(int itemId, int price, int count);
    // The picture of a level below kFullPrice.
    static std::string initDiscountTipSp(int level);
    // Draws the badge on the sprite and its label, or hides it.
    static void dealWithTipSpAndLb(int itemId, int price, int count, Sprite* badge);
};

}  // namespace Tolvane
