#pragma once

#include "Model/ItemAmount.h"

namespace Tolvane {

// A pack of one material that is sold for cash: the first entry of a newspaper's list.
struct DailyDeal {
    // Of no list, or of one without a deal, it has no time left.
    static DailyDeal of(const Dictionary* list);

    // The hundreds digit of the deal's item id is the size of the pack.
    ItemAmount goods() const;
    int oldPrice() const { return price * 5 / 4; }
    // Pays, stores the goods and tells the server; or else tells the player what is lacking.
    void buy() const;

    int itemId = 0;
    int price = 0;
    int secondsLeft = 0;
};

// "1D2H", where the hour that has begun counts.
std::string formatDayHour(int seconds);

}  // namespace Tolvane
