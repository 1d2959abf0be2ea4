// The animal book. account["animalBook"] marks under "animals" every kind that has lived in the zoo house, and under
// each spread's id the rewards that were taken.

#include <algorithm>

#include "Features/Animals.h"
#include "GameData.h"

namespace server {
namespace {

Json& book(Call& call) {
    return call.account["animalBook"];
}

bool isCollected(Call& call, int animalId) {
    return book(call)["animals"].has(std::to_string(animalId));
}

// Animals arrive in many ways, so the book looks for itself.
void noteAnimals(Call& call) {
    const Json* house = call.account.objectOf(kZooHouse);
    if (!house) return;
    for (const std::string& animal : split((*house)["feed_info"].toText(), ','))
        book(call)["animals"][std::to_string(toNumber(animal))] = 1;
}

void sendBook(Call& call, Json& game) {
    noteAnimals(call);
    for (const Json* spread : call.data.group("Achievement")) {
        if (!spread->has("stage1")) continue;
        Json picture = {{"id", (*spread)["id"]}, {"getReward1", 0}, {"getReward2", 0}};
        picture.merge(book(call)[(*spread)["id"].toText()]);
        for (const char* page : {"stage1", "stage2"}) {
            for (const int animal : numbers((*spread)[page].toText()))
                picture["collected"].push(isCollected(call, animal) ? 1 : 0);
        }
        game["collectionInfo"].push(picture);
    }
}

void takeReward(Call& call) {
    const Json& spread = call.data.record(call.number("dataid"));
    const std::string& page = call.text("rewardIndex");
    const std::vector<int> animals = numbers(spread["stage" + page].toText());
    // Kept under the record's id: "40001.0" names the same spread as "40001".
    Json& taken = book(call)[spread["id"].toText()]["getReward" + page];
    const bool isComplete = std::ranges::all_of(animals, [&](int animal) { return isCollected(call, animal); });
    if (animals.empty() || !isComplete || taken.toBool()) return call.refuse("no reward is due");
    taken = 1;
    call.account.addAll(spread["reward" + page].toText());
}

const Feature kFeature({
    .commands = {{"CollectionCmd", takeReward}},
    .onLoad = sendBook,
    .onCommand = noteAnimals,
});

}  // namespace
}  // namespace server
