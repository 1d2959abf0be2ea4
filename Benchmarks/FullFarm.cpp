/*
 * Builds the crowded farm that the benchmarks load, and sets the camera over it. fullFarm returns
 * a start whose edit runs a Planner on the account: it empties the land, sorts the building
 * records by size, places the large ones, fills the cells left over with small ones and then
 * copies those off the map. The set of free cells decides where something may stand and shrinks
 * with each placement. Every choice draws from one generator with a fixed seed, so the same game
 * data gives the same layout, and one draw more or less changes all that follow. overlook needs a
 * game that has already started.
 */
#include "FullFarm.h"

#include <fmt/format.h>

#include <random>
#include <set>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Core/Parse.h"
#include "Ext/QVViewport.h"
#include "GameData.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using namespace Tolvane;
using server::Account;
using server::Json;

constexpr int kField = 220001;
constexpr int kHenHouse = 220007;
constexpr int kExtraHenHouses = 10;
// Corner, width and height: the cells with x from 3 to 15 and y from 13 to 15, which are kept
// empty.
constexpr QVRect kDriveway{3, 13, 13, 3};
constexpr int kCellsBetweenCopies = 60;

std::vector<int> numbersOf(const Json& list, char separator = ',') {
    std::vector<int> numbers;
    for (const std::string& number : engine::splitText(list.toText(), separator)) numbers.push_back(toInt(number));
    return numbers;
}

// Reads the size from text such as "2,3"; at() throws if there are fewer than two numbers.
QVRect footprintOf(const Json& record, GridPoint corner = {}) {
    const std::vector<int> size = numbersOf(record["grid"]);
    return {corner.x, corner.y, size.at(0), size.at(1)};
}

std::vector<std::pair<int, int>> cellsOf(const QVRect& area) {
    std::vector<std::pair<int, int>> cells;
    // The far edges are excluded, so an area of 13 by 3 gives 39 cells.
    for (int x = area.x; x < area.x + area.width; ++x) {
        for (int y = area.y; y < area.y + area.height; ++y) cells.emplace_back(x, y);
    }
    return cells;
}

class Planner {
public:
    explicit Planner(Account& account) : m_account(account), m_data(account.data()) {}

    // The order matters: clearLand fills the set of free cells, sortRecords takes the fixed
    // buildings' cells out of it, and the large records go first because scattered single cells
    // would soon leave no gap wide enough for them.
    void layOut() {
        clearLand();
        sortRecords();
        for (int i = 0; i < kExtraHenHouses; ++i) m_large.push_back(&m_data.record(kHenHouse));
        for (const Json* record : m_large) placeAnywhere(*record);
        while (!m_free.empty()) {
            // About one pick in three is a field; the rest are spread evenly over the small
            // records.
            const Json& record = m_chance() % 3 == 0 ? m_data.record(kField) : *anyOf(m_small);
            // Kept for copyStillObjects, which reads the objects through these pointers after more
            // have been added to the account.
            m_still.push_back(&placeAnywhere(record));
        }
    }

    // Each copy is shifted as a whole along both axes, by 60 cells for the first and 120 for the
    // second. The ids go on counting across the copies, so no two added objects share one. With 0
    // copies nothing happens.
    void copyStillObjects(int copies) {
        int dataId = 100000;
        for (int copy = 1; copy <= copies; ++copy) {
            for (const Json* original : m_still) {
                Json& object = m_account.objects().push(*original);
                object["dataid"] = ++dataId;
                object["iso_x"] += copy * kCellsBetweenCopies;
                object["iso_y"] += copy * kCellsBetweenCopies;
            }
        }
    }

private:
    template <class T>
    T anyOf(const std::vector<T>& list) {
        // The list must not be empty, as the remainder by its size is taken.
        return list[m_chance() % list.size()];
    }

    // Between just begun and overdue.
    std::int64_t startOfSomethingTaking(const Json& seconds) {
        // For something that takes 100 seconds the start lies 20, 60 or 110 seconds back.
        // Multiplying before dividing keeps short durations from being rounded to 0.
        return m_account.now() - seconds.toInt() * anyOf<int>({2, 6, 11}) / 10;
    }

    void take(const QVRect& area) {
        // Erasing a cell that is not in the set does nothing, so an area may overlap taken cells
        // or reach beyond the bounds.
        for (const auto& cell : cellsOf(area)) m_free.erase(cell);
    }

    void clearLand() {
        for (const Json* placed : m_data.group("PlayerGarbageItem"))
            m_account.clearGarbage((*placed)["dataid"].toInt());
        m_account.objects().removeIf([](const Json& object) { return !standsOutside(object["itemid"].toInt()); });
        // Both bounds are part of the grid.
        for (int x = QVMap::GRID_BOUND_MIN_X; x <= QVMap::GRID_BOUND_MAX_X; ++x) {
            for (int y = QVMap::GRID_BOUND_MIN_Y; y <= QVMap::GRID_BOUND_MAX_Y; ++y) m_free.emplace(x, y);
        }
        take(kDriveway);
    }

    static bool standsOutside(int itemId) {
        return itemId == ItemId::kMine || itemId == ItemId::kTrain || itemId == ItemId::kWishWell;
    }

    // Not a chest, and not one of the shop's tickets for a tree of any kind.
    static bool isPlacedByThePlayer(const Json& record) {
        const std::string& type = record["type"].toText();
        return type != "chest" && (type != "fruit" || record.has("output_id")) && !standsOutside(record["id"].toInt());
    }

    void sortRecords() {
        for (const Json* record : m_data.group("Building")) {
            if (record->has("iso_pos")) {
                const std::vector<int> corner = numbersOf((*record)["iso_pos"], '_');
                // A building with a fixed position only blocks its cells here; it is not placed on
                // the account.
                take(footprintOf(*record, {corner.at(0), corner.at(1)}));
            } else if (isPlacedByThePlayer(*record)) {
                ((*record)["grid"].toText() == "1,1" ? m_small : m_large).push_back(record);
            }
        }
        for (const Json* item : m_data.group("Item")) {
            if ((*item)["data_type"].toText() == "seed") m_crops.push_back(item);
        }
    }

    // Draws a free cell as the corner until the whole footprint is free: a 2 by 2 building at (5,
    // 5) also needs (5, 6), (6, 5) and (6, 6). At least one fitting place must be left, or the
    // loop does not end.
    Json& placeAnywhere(const Json& record) {
        const auto isFree = [this](const auto& cell) { return m_free.contains(cell); };
        QVRect area = footprintOf(record);
        do {
            std::tie(area.x, area.y) = *std::next(m_free.begin(), static_cast<long>(m_chance() % m_free.size()));
        } while (!std::ranges::all_of(cellsOf(area), isFree));
        take(area);
        Json& object = m_account.place(record["id"].toInt(), area.x, area.y);
        bringToLife(object, record);
        return object;
    }

    // Gives the new object the state of something in use, by its type. Types without a branch,
    // such as ornaments, stay as they were placed.
    void bringToLife(Json& object, const Json& record) {
        const std::string& type = record["type"].toText();
        if (type == "farmland") sow(object);
        if (type == "fruit") grow(object, record);
        if (type == "workshop") startWork(object, record);
        if (type == "pasture") fillPen(object, record);
        if (type == "pethouse") fillPetHouse(object, record);
        if (type == "zoo") fillZoo(object, record);
    }

    void sow(Json& field) {
        const Json& crop = *anyOf(m_crops);
        field.merge({{"plant_id", crop["id"].toInt()}, {"plant_time", startOfSomethingTaking(crop["grow_second"])}});
    }

    void grow(Json& tree, const Json& record) {
        tree.merge({{"plant_time", startOfSomethingTaking(record["second_to_output"])}, {"harvest_cnt", 2}});
    }

    void startWork(Json& workshop, const Json& record) {
        const int product = anyOf(numbersOf(record["input_id"]));
        // The product and the time its work began, joined by a colon.
        workshop["work_info"] =
            fmt::format("{}:{}", product, startOfSomethingTaking(m_data.record(product)["second_to_output"]));
    }

    void fillPen(Json& pen, const Json& record) {
        const int animal = record["input_id"].toInt();
        // One entry for each place in the pen, all of the same animal but each with a start drawn
        // for itself.
        std::vector<std::string> animals(record["input_max"].toInt());
        for (std::string& each : animals) {
            each = fmt::format("{}:{}", animal, startOfSomethingTaking(m_data.record(animal)["grow_second"]));
        }
        pen["feed_info"] = fmt::to_string(fmt::join(animals, ","));
    }

    void fillPetHouse(Json& house, const Json& record) {
        int slot = 0;
        for (const int pet : numbersOf(record["input_id"])) {
            // The keys count from pet1, one for each pet that the record lists. Both times in the
            // value are the same moment, 600 seconds ago.
            house[fmt::format("pet{}", ++slot)] = fmt::format("{0}:{1}:{1}", pet, m_account.now() - 600);
        }
    }

    void fillZoo(Json& house, const Json& record) {
        std::vector<std::string> animals(record["input_max"].toInt());
        for (std::string& each : animals) {
            // Drawn anew for each place, so unlike a pen a zoo can mix its animals.
            const int animal = anyOf(numbersOf(record["input_id"]));
            each = fmt::format("{0}:{1}:{1}:0:0:1", animal, m_account.now() - 86400);
        }
        house.merge({{"grids", animals.size()}, {"feed_info", fmt::to_string(fmt::join(animals, ","))}});
    }

    Account& m_account;
    const server::GameData& m_data;
    std::mt19937 m_chance{1};
    // The cells still to be filled. The set is ordered, so the same draw picks the same cell in
    // every run.
    std::set<std::pair<int, int>> m_free;
    std::vector<const Json*> m_large;
    std::vector<const Json*> m_small;
    std::vector<const Json*> m_crops;
    std::vector<const Json*> m_still;
};

}  // namespace

support::Start fullFarm(int stillObjectFactor) {
    // The factor is captured by value because the edit runs after this function has returned. The
    // factor counts the originals too, hence one copy fewer: 10 gives 9 copies and 1 gives none.
    return {.farm = "veteran", .edit = [stillObjectFactor](Account& account) {
                Planner planner(account);
                planner.layOut();
                planner.copyStillObjects(stillObjectFactor - 1);
            }};
}

void overlook(support::GameDriver& game) {
    game.closePopups();
    QVViewport* camera = QVGameController::shared()->getMapViewport();
    camera->zoomToSmooth(camera->getZoomLimitationMin(), 0.1f);
    // Lets the smooth zoom run before the camera is moved to its place.
    game.wait(1s);
    game.lookAt({2, 8});
    game.wait(10s);
}

}  // namespace bench
