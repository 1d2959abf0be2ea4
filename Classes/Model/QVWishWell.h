#pragma once

#include "Model/QVWorkshop.h"

namespace Tolvane {

// The wishing well: up to four running wishes, a shelf of granted ones, and the server's tables for both.
class QVWishWell : public QVWorkshop {
public:
    static constexpr int kWishSlots = 4;

    void setData(const Dictionary* data) override;
    // Reads "item:count:finish,...": the first four entries are running, the rest are on the shelf.
    void setWorkInfo(const std::string& text) override;
    // Reads the load-game reply's "wishingWellCfg".
    void setWishWellData(const Dictionary* config);

    int costCoin = 0;     // spent on wishes so far
    int playerLevel = 0;  // when the tables were read

    // The tables as the server sent them.
    std::string cdTime;
    std::string openItems;
    std::string wishingItems;
    std::string wishingTimes;
    std::string gridPoints;
    std::string upgradeCoin;

    // The same, taken apart.
    RefPtr<Dictionary> openItemsDict = makeRef<Dictionary>();     // item id: count
    RefPtr<Dictionary> wishingItemsDict = makeRef<Dictionary>();  // position: array of item id, count, coins
    RefPtr<Dictionary> wishingTimesDict = makeRef<Dictionary>();  // position: seconds
    RefPtr<Dictionary> gridPointsDict = makeRef<Dictionary>();    // position: cash
    RefPtr<Dictionary> upgradeCoinDict = makeRef<Dictionary>();   // position: coins
};

}  // namespace Tolvane
