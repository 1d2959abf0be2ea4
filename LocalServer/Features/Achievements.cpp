// Achievements. account["achievements"] holds a "score" and the number of "claimed" stages under each id.

#include <algorithm>

#include "Feature.h"
#include "GameData.h"

namespace server {
namespace {

// The "action" of a record. "Charm" is no deed: its score follows the player's charm.
constexpr std::pair<Deed::Kind, std::string_view> kActions[] = {
    {Deed::Plant, "Plant"},
    {Deed::Harvest, "Harvest"},
    {Deed::Feed, "Feed"},
    {Deed::Collect, "Collect"},
    {Deed::Clear, "Clear"},
    {Deed::Visit, "Visit"},
    {Deed::Help, "Help"},
    {Deed::Mate, "Mate"},
    {Deed::TruckOrder, "TruckOrder"},
    {Deed::NpcOrder, "NpcOrder"},
    {Deed::TrainOrder, "TrainOrder"},
    {Deed::Sell, "Sell"},
    {Deed::OpenChest, "OpenChest"},
};
constexpr char kCharmAchievement[] = "40031";

// The pages of the animal book share the group, but have no stages.
std::vector<const Json*> achievementsOf(const GameData& data) {
    std::vector<const Json*> records = data.group("Achievement");
    std::erase_if(records, [](const Json* record) { return !record->has("stages"); });
    return records;
}

Json& progressOf(Call& call, const Json& record) {
    // Keyed by the record's own id, not by the text that a command sent. What is written through
    // the reference changes the account.
    return call.account["achievements"][record["id"].toText()];
}

int stagesReached(const Json& record, int score) {
    // Thresholds of 10, 50 and 100 with a score of 60 give 2.
    return static_cast<int>(
        std::ranges::count_if(numbers(record["stages"].toText()), [=](int need) { return score >= need; }));
}

void advance(Call& call, const std::string& id, int steps) {
    // The account keeps the total while the reply carries just the increase, so call this only for
    // steps that the game has not been told of.
    call.account["achievements"][id]["score"] += steps;
    call.entry["updateAchievement"][id] += steps;
}

void countDeed(Call& call, const Deed& deed) {
    for (const Json* record : achievementsOf(call.data)) {
        const std::pair action{deed.kind, std::string_view((*record)["action"].toText())};
        const int item = (*record)["actionItem"].toInt();
        // Both the kind and the record's action must match one pair, so deeds missing from
        // kActions, such as Buy, advance nothing. An actionItem of 0 accepts any subject.
        if (std::ranges::count(kActions, action) && (item == 0 || item == deed.subject)) {
            advance(call, (*record)["id"].toText(), deed.count);
        }
    }
}

int uncountedCharm(Call& call) {
    // Negative once charm has been spent below the score; both callers ignore that, so the score
    // does not fall.
    return call.account.count(kCharm) - call.account["achievements"][kCharmAchievement]["score"].toInt();
}

void countCharm(Call& call) {
    // After this the score equals the charm held, so running it again adds nothing.
    if (const int gained = uncountedCharm(call); gained > 0) advance(call, kCharmAchievement, gained);
}

void claim(Call& call) {
    const Json& record = call.data.record(call.number("itemindex"));
    if (!record.has("stages")) return call.refuse("there is no such achievement");
    Json& progress = progressOf(call, record);
    const int stage = call.number("statusindex");
    // Stages are claimed in order and once each. With 1 claimed and 2 reached, index 1 is granted,
    // 0 is already taken and 2 is not reached.
    if (stage != progress["claimed"].toInt() || stage >= stagesReached(record, progress["score"].toInt())) {
        return call.refuse("that reward is not due");
    }
    progress["claimed"] += 1;
    // "rewards" needs a part between semicolons for each stage, as `at` throws beyond the last.
    call.account.addAll(split(record["rewards"].toText(), ';').at(stage));
}

void listAchievements(Call& call, Json& game) {
    // The list has the whole score, so this reply must not report any of it again.
    call.account["achievements"][kCharmAchievement]["score"] += std::max(uncountedCharm(call), 0);
    for (const Json* record : achievementsOf(call.data)) {
        const Json& progress = progressOf(call, *record);
        // The status has a "1" for each claimed stage: "1,1" for two, and an empty text for none.
        game["achievementlist"].push({
            {"gameuid", call.account.gameuid()},
            {"dataid", (*record)["id"]},
            {"score", progress["score"].toInt()},
            {"status", join(std::vector<std::string>(progress["claimed"].toInt(), "1"), ',')},
        });
    }
}

// The older samples are part of the way everywhere, and have claimed all that they have reached.
void giveHistory(Call& call) {
    const std::string& sample = call.account.sample();
    if (sample != "grown" && sample != "veteran") return;
    for (const Json* record : achievementsOf(call.data)) {
        const std::vector<int> stages = numbers((*record)["stages"].toText());
        // Gives 2, 4 or 6 fifths by the id's remainder. For a "grown" sample with a first stage of
        // 100 the scores are 40, 80 and 120, so just the last has reached it.
        const int fifths = 2 + 2 * ((*record)["id"].toInt() % 3);
        int score = (sample == "grown" ? stages.front() : stages.back()) * fifths / 5;
        // Charm starts at what the account holds, so that countCharm does not report it as newly
        // gained.
        if ((*record)["id"].toText() == kCharmAchievement) score = call.account.count(kCharm);
        progressOf(call, *record) = {{"score", score}, {"claimed", stagesReached(*record, score)}};
    }
}

// `onCommand` comes after the handler, so countCharm also catches charm that the command itself
// brought, a claimed reward included.
const Feature kFeature({
    .commands = {{"achievement/AchievementReward", claim}},
    .onCreate = giveHistory,
    .onLoad = listAchievements,
    .onCommand = countCharm,
    .onDeed = countDeed,
});

}  // namespace
}  // namespace server
