// Building workshops, their queues and their stars. "work_info" lists the products as "item:start", oldest first; a
// product stays there until it is collected.

#include <algorithm>
#include <utility>

#include "Feature.h"
#include "Features/Mine.h"

namespace server {
namespace {

enum Field { kItem, kStart, kFields };

constexpr int kMostCells = 9;
constexpr int kMostStars = 3;
constexpr int kFastWorkshopBuff = 3;
constexpr float kFastestRate = 0.85f;
// The last minute can be skipped for nothing, so it also covers the time that a command takes to arrive.
constexpr int kGraceSeconds = 60;

// A workshop's queue, with the game's rule for how long a product takes.
class Queue {
public:
    using Product = Rows::value_type;

    Queue(const Call& call, Json& workshop)
        : products(toRows(workshop["work_info"].toText(), kFields)), m_call(call), m_workshop(workshop) {}

    int fullSeconds(const Product& product) const {
        return m_call.data.record(static_cast<int>(product[kItem]))["second_to_output"].toInt();
    }
    std::int64_t endOf(const Product& product) const {
        return product[kStart] + static_cast<int>(static_cast<float>(fullSeconds(product)) * rateOf(product));
    }
    void save() { m_workshop["work_info"] = toText(products); }

    Rows products;

private:
    // The game makes everything at the fastest rate while the player's buff runs, and so the command says "useBuff".
    // Only a buff that the player has bought counts, and it counts for what was under way while it ran, by a clock
    // a minute behind: the game may collect that after the buff has ended.
    float rateOf(const Product& product) const {
        const int stars = m_workshop["lv"].toInt();
        const bool isFeedMill = m_call.account.recordOf(m_workshop)["name"].toText() == "FeedMill";
        if (isFeedMill && (stars == 1 || stars == 2)) return stars == 1 ? 0.95f : 0.9f;
        const Json& buff = std::as_const(m_call.account)["merchants"]["buff"];
        const bool hadBuff =
            buff["id"].toInt() == kFastWorkshopBuff && buff["end"].toInt64() + kGraceSeconds > product[kStart];
        return stars == kMostStars || hadBuff ? kFastestRate : 1;
    }

    const Call& m_call;
    Json& m_workshop;
};

// Building

void hurryBuilding(Call& call) {
    Json* site = call.object("workshop");
    if (!site) return;
    const Json& kind = call.account.recordOf(*site);
    const std::int64_t building = kind["build_time"].toInt();
    const std::int64_t left = (*site)["level"].toBool() ? 0 : (*site)["place_time"].toInt64() + building - call.now;
    call.payToHurry(left, building, kind["speed_cash"].toInt());
    (*site)["place_time"] = call.now - building - kGraceSeconds;
}

void openBuilding(Call& call) {
    Json* site = call.object("workshop");
    if (!site) return;
    if ((*site)["level"].toBool()) return call.refuse("it is open already");
    // The game opens a building once its construction is over, by its own clock, or once it has been hurried.
    const std::int64_t finish = (*site)["place_time"].toInt64() + call.account.recordOf(*site)["build_time"].toInt();
    if (finish > call.now + kGraceSeconds) return call.refuse("it is still being built");
    (*site)["level"] = 1;
    call.account.add(kExperience, call.account.recordOf(*site)["output_exp"].toInt());
}

// The queue

// With "useCash", what the package lacks is paid for.
void takeMaterials(Call& call, const Json& recipe) {
    for (const auto& material : toRows(recipe["input_id"].toText(), 2)) {
        const int itemId = static_cast<int>(material[0]);
        const int needed = static_cast<int>(material[1]);
        const int bought = call.number("useCash") ? std::max(needed - call.account.count(itemId), 0) : 0;
        call.account.take(itemId, needed - bought);
        call.account.take(kCash, bought * call.data.record(itemId)["cash_cost"].toInt());
    }
}

void addProduct(Call& call) {
    Json* workshop = call.object("workshop");
    if (!workshop) return;
    const int itemId = call.number("itemid");
    const std::vector<int> recipes = numbers(call.account.recordOf(*workshop)["input_id"].toText());
    if (std::ranges::count(recipes, itemId) == 0) return call.refuse("that is not made there");
    if (!(*workshop)["level"].toBool()) return call.refuse("it is not open yet");
    if (!call.isOpen(itemId)) return;  // the game offers only the recipes of the player's level

    Queue queue(call, *workshop);
    // As many as the queue has cells may be under way; by a clock a minute ahead, fewer may.
    const auto isUnderWay = [&](const Queue::Product& product) {
        return queue.endOf(product) > call.now + kGraceSeconds;
    };
    const bool isMine = (*workshop)["itemid"].toInt() == kMine;  // its queue has no end
    if (!isMine && std::ranges::count_if(queue.products, isUnderWay) >= (*workshop)["grids"].toInt()) {
        return call.refuse("the queue is full");
    }
    takeMaterials(call, call.data.record(itemId));
    const std::int64_t start =
        queue.products.empty() ? call.now : std::max(call.now, queue.endOf(queue.products.back()));
    queue.products.push_back({itemId, start});
    queue.save();
    call.report({Deed::Produce, itemId});
}

void hurryProduct(Call& call) {
    Json* workshop = call.object("workshop");
    if (!workshop) return;
    Queue queue(call, *workshop);
    auto product = std::ranges::find_if(queue.products, [&](const auto& each) { return queue.endOf(each) > call.now; });
    // It may have finished by itself while the command was on its way, for nothing.
    const bool isMaking = product != queue.products.end() && (*product)[kItem] == call.number("itemid");
    const Json& item = call.data.record(call.number("itemid"));
    call.payToHurry(isMaking ? queue.endOf(*product) - call.now : 0, item["second_to_output"].toInt(),
                    item["speed_cash"].toInt());
    if (!isMaking) return;

    (*product)[kStart] = call.now - queue.fullSeconds(*product);
    for (std::int64_t start = call.now; ++product != queue.products.end(); start = queue.endOf(*product)) {
        (*product)[kStart] = start;
    }
    queue.save();
}

void collectProduct(Call& call) {
    Json* workshop = call.object("workshop");
    if (!workshop) return;
    const int itemId = call.number("itemid");
    Queue queue(call, *workshop);
    const auto product = std::ranges::find_if(queue.products, [&](const auto& each) {
        return each[kItem] == itemId && queue.endOf(each) <= call.now + kGraceSeconds;
    });
    if (product == queue.products.end()) return call.refuse("no such product is finished");

    queue.products.erase(product);
    queue.save();
    const Json& record = call.data.record(itemId);
    call.account.add(itemId, record["make_num_onetime"].toInt());
    call.account.add(kExperience, record["output_exp"].toInt());
    call.reply["lv"] = (*workshop)["lv"].toInt();
    call.report({Deed::Collect, itemId, record["make_num_onetime"].toInt()});
}

void buyCell(Call& call) {
    Json* workshop = call.object("workshop");
    if (!workshop) return;
    const int cells = (*workshop)["grids"].toInt();
    if (cells >= kMostCells) return call.refuse("the queue has all its cells");
    call.account.take(kCash, (cells - call.account.recordOf(*workshop)["input_max"].toInt()) * 3 + 6);
    (*workshop)["grids"] = cells + 1;
}

// The command names only the kind of workshop: all of one kind share their stars.
void addStar(Call& call) {
    const int itemId = call.number("itemid");
    const Json* first = call.account.objectOf(itemId);
    if (!first || (*first)["lv"].toInt() >= kMostStars) return call.refuse("no such workshop lacks a star");
    const int stars = (*first)["lv"].toInt();
    call.payMaterials(call.account.recordOf(*first)[stars <= 0   ? "levelup1"
                                                    : stars == 1 ? "levelup2"
                                                                 : "levelup3"]
                          .toText());
    for (Json& object : call.account.objects()) {
        if (object["itemid"].toInt() == itemId) object["lv"] += 1;
    }
}

const Feature kFeature({
    .commands = {{"building/WorkshopBuild?action=buildSpeedUp", hurryBuilding},
                 {"building/WorkshopBuild?action=buildLevelUp", openBuilding},
                 {"building/WorkshopAdd", addProduct},
                 {"building/WorkshopSpeedUp", hurryProduct},
                 {"building/WorkshopHarvest", collectProduct},
                 {"building/WorkshopBuyGrids", buyCell},
                 {"building/WorkshopLevelUpMaterial", addStar}},
});

}  // namespace
}  // namespace server
