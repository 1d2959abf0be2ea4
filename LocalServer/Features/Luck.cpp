// The lottery, the shrine and the team's letters. Days are those of UTC.

#include <utility>

#include "Feature.h"

namespace server {
namespace {

// The lottery. A wheel's text is its twelve cells, the index of the winning one and its special prize.

constexpr int kTicket = 100024;
constexpr int kSpinCash = 2;
// Cells are fields 0 to 11 of a wheel's text, so field 12 holds the winning index and field 13
// repeats the special prize.
constexpr std::size_t kCells = 12;
constexpr std::size_t kWheelsAhead = 2;
const std::vector<std::string> kCommonPrizes = {"100021:50", "100021:150", "100022:20", "100004:1", "100005:1",
                                                "100006:1",  "100007:1",   "100008:1",  "100009:1", "100010:2",
                                                "100011:2",  "100012:2",   "100013:2"};
const std::vector<std::string> kSeriesPrizes = {"100020:5", "230103:1", "100024:3"};

// Cell 0 gets the special prize and the other eleven get common ones, for example
// "100020:5,100004:1,...,7,100020:5", where cell 7 wins. Prizes must not contain a comma, since
// claimSpin splits the text at commas.
std::string dealWheel(Call& call) {
    const std::string special = call.chance.oneOf(kSeriesPrizes);
    std::vector<std::string> fields = {special};
    while (fields.size() < kCells) fields.push_back(call.chance.oneOf(kCommonPrizes));
    fields.push_back(std::to_string(call.chance.between(0, kCells - 1)));
    fields.push_back(special);
    return join(fields, ',');
}

Json describeLottery(Call& call) {
    Json& lottery = call.account["lottery"];
    while (lottery["wheels"].size() < kWheelsAhead) lottery["wheels"].push(dealWheel(call));
    // The exchange stores today and gives the day stored before. Only a change of day arms the
    // free spin, and it sets 1 rather than adding, so unused spins do not pile up; a second load
    // on the same day leaves the flag alone.
    if (std::exchange(lottery["freeDay"], call.now / kDay).toInt64() != call.now / kDay) lottery["freeTimes"] = 1;
    return {{"wheels", lottery["wheels"]},
            {"freeTimes", lottery["freeTimes"].toInt()},
            {"roundReward", join(kSeriesPrizes, ',')},
            {"publicInfo", "4001:Maya:100020:5,4002:Otto:230103:1,4003:Priya:100024:3"}};
}

// The game offers to pay only while no spin is armed: a second payment would buy nothing.
void payForSpin(Call& call) {
    if (call.account["lottery"]["freeTimes"].toBool()) return call.refuse("a spin is armed already");
    call.number("useCash") == 2 ? call.account.take(kTicket, 1) : call.account.take(kCash, kSpinCash);
    // A paid spin sets the same flag as the day's free one, and claimSpin clears it whichever way
    // it was armed.
    call.account["lottery"]["freeTimes"] = 1;
}

void claimSpin(Call& call) {
    Json& lottery = call.account["lottery"];
    const std::vector<std::string> fields = split(lottery["wheels"].at(0).toText(), ',');
    // The size check has to stand before fields[kCells]: an empty or short text has no field 12.
    // It also ensures that there is a first wheel for std::next to step over below.
    if (!lottery["freeTimes"].toBool() || fields.size() <= kCells ||
        toNumber(fields[kCells]) != call.number("rewardIndex")) {
        return call.refuse("the wheel does not stop there");
    }
    call.account.addAll(fields.at(call.number("rewardIndex")));
    lottery["freeTimes"] = 0;
    lottery["wheels"] = Json::array({std::next(lottery["wheels"].begin()), lottery["wheels"].end()});
    // With the played wheel gone, the second one moves to the front and a new one fills up the
    // stock of two. The reply carries just the new wheel, as the game had the other from the load
    // or an earlier claim.
    call.reply["wheels"].push(lottery["wheels"].push(dealWheel(call)));
    call.report({Deed::SpinWheel});
}

// The shrine

constexpr int kWorshipsPerDay = 5;
constexpr int kFirstOffering = 10;

// The price rises by 10 with each worship of the day: 10, 20, 30, 40, 50. After the fifth, "need"
// reads 60, though worship accepts no sixth.
Json shrineState(Call& call) {
    const Json& shrine = call.account["shrine"];
    const int done = shrine["fetetimes"].toInt();
    return {{"clickday", shrine["clickday"].toInt()},
            {"points", shrine["points"].toInt()},
            {"fetetimes", done},
            {"need", kFirstOffering * (done + 1)}};
}

void describeShrine(Call& call) {
    Json& shrine = call.reply["FeteActivity"] = shrineState(call);
    shrine.merge({{"nowDay", call.now / kDay}, {"nextTime", (call.now / kDay + 1) * kDay}});
}

// The game shows the shrine only while its switch is on; a worship pays more cash than it costs.
bool isShrineOpen(Call& call) {
    if (!std::as_const(call.account)["events"]["FeteActivity"].isNull()) return true;
    call.refuse("the shrine is closed");
    return false;
}

// The game registers for the day that the server told it, which may have ended a moment ago. Another day would open
// five more worships.
void registerAtShrine(Call& call) {
    constexpr std::int64_t kClockSlack = 60;
    if (!isShrineOpen(call)) return;
    const Json& arguments = call.params["activityParams"];
    const std::int64_t day = arguments["day"].toInt64();
    // Within a minute of midnight two days pass: 30 seconds into day 20000, both 19999 and 20000
    // are accepted. At noon only 20000 is.
    if (day != (call.now - kClockSlack) / kDay && day != (call.now + kClockSlack) / kDay) {
        return call.refuse("that is not today");
    }
    Json& shrine = call.account["shrine"];
    // Only a later day starts over. The new object has no "fetetimes", so the count begins at 0
    // again; registering once more for the same day, or for the day before just after midnight,
    // keeps the worships already made.
    if (shrine["clickday"].toInt() < arguments["day"].toInt())
        shrine = {{"clickday", arguments["day"]}, {"points", arguments["points"]}};
    call.reply = shrineState(call);
}

// Counts against the day last registered, since nothing here looks at the date; registerAtShrine
// is what resets the count.
void worship(Call& call) {
    if (!isShrineOpen(call)) return;
    const int cost = shrineState(call)["need"].toInt();
    Json& done = call.account["shrine"]["fetetimes"];
    if (done.toInt() >= kWorshipsPerDay || call.account.count(kCash) < cost)
        return call.refuse("no offering can be made");
    // The award lies between 120 and 140 percent of the cost, 12 to 14 for an offering of 10.
    // Costs are multiples of 10, so the divisions leave no remainder.
    const int award = call.chance.between(cost * 12 / 10, cost * 14 / 10);
    // Only the gain is booked, 2 to 4 for an offering of 10, yet the check above still asks for
    // the full cost in cash.
    call.account.add(kCash, award - cost);
    done += 1;
    call.reply = shrineState(call);
    // Has to follow the assignment of shrineState, which replaces the whole reply. The "need" in
    // it is already the price of the next worship.
    call.reply["award"] = award;
}

// A letter

void claimLetter(Call& call) {
    // Taking the letter out of the account while reading it means that a second claim finds null
    // and gets nothing.
    const Json letter = std::exchange(call.account["letter"], Json());
    if (letter.isNull() || letter["reward_key"].toText() != call.text("reward_key"))
        return call.refuse("there is no such letter");
    call.account.addAll(letter["reward"].toText());
}

void create(Call& call) {
    if (call.account.sample() != "veteran") return;
    call.account["events"]["FeteActivity"] = 1;
    call.account["letter"] = {{"message", "Thank you for all these harvests! Please accept this small gift."},
                              {"reward", "100020:10"},
                              {"reward_key", "thanks"},
                              {"create_time", 1}};
}

// At login the letter goes into the session that logIn merges into the player's data, and the
// wheels follow with the load. The first wheels are dealt there, so a spin can be claimed only
// after a load.
const Feature kFeature({
    .commands = {{"LotteryCmd?useCash=1", payForSpin},
                 {"LotteryCmd?useCash=2", payForSpin},
                 {"LotteryCmd", claimSpin},
                 {"other/ActivityBase?activitykey=FeteActivity&action=getUserActivityData", describeShrine},
                 {"other/ActivityBase?activitykey=FeteActivity&action=clickBoard", registerAtShrine},
                 {"other/ActivityBase?activitykey=FeteActivity&action=FeteAward", worship},
                 {"reward/GetRewardCmd", claimLetter}},
    .onCreate = create,
    .onLogin = [](Call& call, Json& login) { login["godReward"] = call.account["letter"]; },
    .onLoad = [](Call& call, Json& game) { game["lotteryData"] = describeLottery(call); },
});

}  // namespace
}  // namespace server
