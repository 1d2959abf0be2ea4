// What a player gets for coming back: the monthly sign-in and the seven-day board. Days are those of UTC.

#include <algorithm>
#include <chrono>

#include "Feature.h"

namespace server {
namespace {

// Keeps two reward records in the account, "signIn" for the current month and "sevenDays" for a
// run of seven claims. Loading the game writes the current day into both, and the claim commands
// compare with that stored day, not with the clock. So a load has to come before a claim, and a
// session that runs past midnight still signs for the day it was loaded on.
constexpr int kMakeUpCash = 2;
constexpr int kDayRewards[] = {100004, 100007, 100010, 100005, 100008, 100011, 100024, 100006, 100009, 100012};
constexpr char kMonthlyReward[] = "100020:10";
// The game has the same table built in.
constexpr const char* kSevenDayRewards[] = {"100011:1", "100010:2", "100016:1", "100012:2",
                                            "100013:1", "100020:2", "100020:10"};

struct Date {
    explicit Date(std::int64_t time) {
        using namespace std::chrono;
        const year_month_day date{sys_days{days{time / kDay}}};
        month = static_cast<int>(unsigned{date.month()});
        day = static_cast<int>(unsigned{date.day()});
        daysInMonth = static_cast<int>(unsigned{(date.year() / date.month() / last).day()});
        // The year is part of the id: March 2025 (202503) differs from March 2024 (202403), so
        // describeMonth starts afresh.
        monthId = int{date.year()} * 100 + month;
    }

    int month, day, daysInMonth, monthId;
};

int rewardOf(int day) {
    // The ten rewards repeat, so days 1, 11, 21 and 31 all give 100004. Day 0 would index before
    // the table; markDay turns it down first.
    return kDayRewards[(day - 1) % std::ssize(kDayRewards)];
}

// The month that the game was last told of; it learns of a new day only by loading.
Json& signIns(Call& call) {
    return call.account["signIn"];
}

std::vector<int> doneDays(const Json& month) {
    // The comma keeps the two lists apart: "1,3" and "12" become "1,3,12", not "1,312".
    return numbers(month["sign_list"].toText() + "," + month["remedy_list"].toText());
}

void markDay(Call& call, std::string_view list, int day) {
    Json& month = signIns(call);
    if (day < 1 || std::ranges::count(doneDays(month), day) > 0) return call.refuse("that day is not open");
    const std::string before = month[list].isNull() ? "" : month[list].toText() + ",";
    month[list] = before + std::to_string(day);
    call.account.add(rewardOf(day), 1);
}

void signIn(Call& call) {
    markDay(call, "sign_list", signIns(call)["nowDate"].toInt());
}

void makeUp(Call& call) {
    if (call.number("day") >= signIns(call)["nowDate"].toInt()) return call.refuse("that day was not missed");
    call.account.take(kCash, kMakeUpCash);
    markDay(call, "remedy_list", call.number("day"));
}

void takeMonthlyReward(Call& call) {
    Json& month = signIns(call);
    // markDay enters no day twice, so the number of entries is that of distinct days. A 30-day
    // month needs all 30, signed or made up.
    if (month.has("award_get") || std::ssize(doneDays(month)) < month["monthDays"].toInt()) {
        return call.refuse("the monthly reward is not due");
    }
    month["award_get"] = "all";
    call.account.addAll(kMonthlyReward);
}

void takeSevenDayReward(Call& call) {
    Json& week = call.account["sevenDays"];
    // The count of claims is also the index of the next reward, so a skipped day delays the run
    // but does not restart it.
    const int claimed = week["get"].toInt();
    if (claimed >= std::ssize(kSevenDayRewards) || week["lastday"].toInt() == week["today"].toInt()) {
        return call.refuse("there is no reward to claim today");
    }
    call.account.addAll(kSevenDayRewards[claimed]);
    week["get"] += 1;
    week["lastday"] = week["today"];
}

Json describeMonth(Call& call) {
    const Date date(call.now);
    Json& month = signIns(call);
    // Replacing the whole object drops both day lists and "award_get", which opens the monthly
    // reward again.
    if (month["sign_month"].toInt() != date.monthId) month = {{"sign_month", date.monthId}};
    month.merge({{"nowMonth", date.month}, {"nowDate", date.day}, {"monthDays", date.daysInMonth}});

    Json description = month;
    for (int day = 1; day <= date.daysInMonth; ++day) {
        description["awardDef"][std::to_string(day)] = std::to_string(rewardOf(day)) + ":1";
    }
    description["itemDef"]["all"] = kMonthlyReward;
    return description;
}

void load(Call& call, Json& game) {
    game["SignInActivity"] = describeMonth(call);
    // Has to come before the next line, which hands the board to the game with this day in it.
    call.account["sevenDays"]["today"] = call.now / kDay;
    game["LoginSevenDayActivity"] = call.account["sevenDays"];
}

// The farms that start grown up have had their first week.
void create(Call& call) {
    if (call.account.sample() != "new") call.account["sevenDays"]["get"] = std::size(kSevenDayRewards);
}

const Feature kFeature({
    .commands = {{"other/SignInActivity?action=signIn", signIn},
                 {"other/SignInActivity?action=remedySign", makeUp},
                 {"other/SignInActivity?action=getAward", takeMonthlyReward},
                 {"other/ActivityBase?activitykey=LoginSevenDayActivity&action=LoginSevenDayAward",
                  takeSevenDayReward}},
    .onCreate = create,
    .onLoad = load,
});

}  // namespace
}  // namespace server
