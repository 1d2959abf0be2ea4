// The circus, and the mystery box, which orders its free animal there.

#include <utility>

#include "Features/Animals.h"
#include "GameData.h"

namespace server {
namespace {

constexpr int kOffers = 3;
constexpr int kRarestLevel = 4;
constexpr int kPaidPurchases = 5;  // before a free one
constexpr std::int64_t kOpenSeconds = 2 * kHour;
constexpr int kLastFreeLevel = 7;  // of the present for a beginner
constexpr int kMostRefreshCash = 2;

// The values of "useGuide".
constexpr int kPresent = 1;
constexpr int kMysteryBox = 2;

bool isOffered(const Json& animal) {
    return animal["group"].toText() == "Animal" && animal.has("pointsValue") &&
           animal["mate_level"].toInt() <= kRarestLevel;
}

void drawOffers(Call& call) {
    std::vector<std::string> animals;
    for (const Json* animal : call.data.group("Animal")) {
        if (isOffered(*animal)) animals.push_back((*animal)["id"].toText());
    }
    std::vector<std::string> offers;
    offers.reserve(kOffers);
    for (int offer = 0; offer < kOffers; ++offer) offers.push_back(call.chance.oneOf(animals));
    call.reply["itemIds"] = join(offers, ',');
}

void refresh(Call& call) {
    call.account.take(kCash, call.amount("usecash", 0, kMostRefreshCash));
    drawOffers(call);
}

// One of the circus's animals, or any zoo animal as a beginner's present. Every sixth purchase is free too.
void payForPurchase(Call& call) {
    const Json& animal = call.data.record(call.number("itemId"));
    const bool isPresent = call.number("useGuide") == kPresent && call.account.level() <= kLastFreeLevel;
    if (animal["map_item_id"].toInt() != kZooHouse || !(isPresent || isOffered(animal))) {
        return call.refuse("the circus has no such animal");
    }
    Json& purchases = call.account["circus"]["purchases"];
    const bool isFree = purchases.toInt() == kPaidPurchases || isPresent;
    purchases = (purchases.toInt() + 1) % (kPaidPurchases + 1);
    if (!isFree) call.account.take(kCash, call.data.record(call.number("itemId"))["pointsValue"].toInt());
}

void buy(Call& call) {
    // The circus sells into a house of fewer than nine animals beyond its room, and of 32 at most.
    constexpr int kBeyondRoom = 9;
    constexpr int kMostAnimals = 32;
    Json* house = call.object("zoo");
    if (!house) return;
    const int animals = animalsIn(*house);
    if (call.number("useGuide") != kMysteryBox &&
        (animals > capacityOf(*house) + kBeyondRoom || animals > kMostAnimals))
        return call.refuse("the zoo house is full");
    if (call.number("useGuide") != kMysteryBox) {
        payForPurchase(call);
    } else if (std::exchange(call.account["circus"]["boxOpened"], true).toBool() ||
               call.data.record(call.number("itemId"))["map_item_id"].toInt() != kZooHouse) {
        return call.refuse("the mystery box holds no such animal");
    }
    addZooAnimal(call, *house, call.number("itemId"), call.number("character"));
    drawOffers(call);
    call.reply["endTime"] = call.now + kOpenSeconds;
}

// The game counts its lamps from the start of the app.
void forgetPurchases(Call& call, Json&) {
    call.account["circus"].remove("purchases");
}

const Feature kFeature({
    .commands = {{"CircusCmd?action=refresh", refresh}, {"CircusCmd?action=buy", buy}},
    .onLogin = forgetPurchases,
});

}  // namespace
}  // namespace server
