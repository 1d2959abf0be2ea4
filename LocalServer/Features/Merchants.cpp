// The day's three merchants, their tasks, and what suns buy. The game never reports a task's steps, so they are
// counted here from the player's deeds. account["merchants"] holds the "day", its "list" and the "buff".

#include <algorithm>

#include "Feature.h"

namespace server {
namespace {

// Below this level no steps are counted and the feature is not announced. It is also the lowest
// level that drawTask assumes.
constexpr int kMerchantLevel = 6;
constexpr int kFirstMerchantId = 11;
constexpr int kTasksPerMerchant = 3;
constexpr int kTaskExperience = 10;
constexpr int kSuns = 100038;
constexpr std::int64_t kBuffSeconds = kHour;

// What the attribute "deed" of a mission's record stands for.
constexpr std::pair<std::string_view, Deed::Kind> kDeeds[] = {
    {"buy", Deed::Buy},          {"plant", Deed::Plant},      {"produce", Deed::Produce},  {"clear", Deed::Clear},
    {"visit", Deed::Visit},      {"steal", Deed::Steal},      {"revive", Deed::Revive},    {"mate", Deed::MateAtFriend},
    {"truck", Deed::TruckOrder}, {"visitor", Deed::NpcOrder}, {"train", Deed::TrainOrder}, {"sell", Deed::Sell},
    {"chest", Deed::OpenChest},  {"wheel", Deed::SpinWheel},
};

// A task stores only the mission's id; its goal, award and waiting time are looked up in the game
// data each time.
const Json& missionOf(const Call& call, const Json& task) {
    return call.data.record(task["mission"].toInt());
}

bool isComplete(const Call& call, const Json& task) {
    return task["steps"].toInt() >= missionOf(call, task)["complete"].toInt();
}

// One that the player's level allows, and that the merchant has not set yet.
Json drawTask(Call& call, const Json& tasks, Chance& chance) {
    std::vector<const Json*> missions = call.data.group("Mission");
    std::erase_if(missions, [&](const Json* mission) {
        // A player below the merchants' level draws as if at that level. Leaving out what is
        // already in "tasks" also means that a task being replaced cannot be drawn again straight
        // away, since it is still in the list at that moment.
        return (*mission)["unlock_level"].toInt() > std::max(call.account.level(), kMerchantLevel) ||
               tasks.find("mission", (*mission)["id"].toInt());
    });
    return {{"mission", (*chance.oneOf(missions))["id"]}};
}

// Everything here goes through this function, which makes the list on the first use of a day. A
// new day discards the old list with its progress and unclaimed rewards, while "buff" lies beside
// the list and lives on.
Json& todaysMerchants(Call& call) {
    Json& state = call.account["merchants"];
    const std::int64_t today = call.now / kDay;
    if (state["day"].toInt64() == today) return state["list"];

    state["day"] = today;
    Json& list = state["list"] = Json::array();
    // The seed depends only on the day and the player, not on the time of the first look.
    Chance chance(static_cast<std::uint32_t>(today * call.account.gameuid()));
    for (const Json& reward : call.data.table("merchants")["rewards"]) {
        // The size is read before the push, so the merchants get the dataids 11, 12, 13 and so on.
        Json& merchant = list.push({{"dataid", kFirstMerchantId + list.size()}, {"reward", reward}});
        Json& tasks = merchant["tasks"];
        // Each task is pushed before the next is drawn, which keeps the three missions of a
        // merchant different.
        for (int i = 0; i < kTasksPerMerchant; ++i) tasks.push(drawTask(call, tasks, chance))["index"] = i;
    }
    return list;
}

// Without such a merchant or task the command is refused.
Json* namedMerchant(Call& call) {
    Json* merchant = todaysMerchants(call).find("dataid", call.number("dataid"));
    if (!merchant) call.refuse("there is no such merchant");
    return merchant;
}

Json* namedTask(Call& call) {
    Json* merchant = namedMerchant(call);
    Json* task = merchant ? (*merchant)["tasks"].find("index", call.number("index")) : nullptr;
    // The index alone is not enough: after a replacement or a change of day the same place holds
    // another mission, and a command meant for the old one must not touch it.
    if (task && (*task)["mission"].toInt() == call.number("missionid")) return task;
    call.refuse("there is no such task");
    return nullptr;
}

// "mission:steps:readyAt:complete:reward:count,..."
std::string describeTasks(const Call& call, const Json& tasks) {
    std::vector<std::string> texts;
    for (const Json& task : tasks) {
        const Rows fields = {
            {task["mission"].toInt(), task["steps"].toInt(), task["readyAt"].toInt64(), isComplete(call, task)}};
        texts.push_back(toText(fields) + ':' + missionOf(call, task)["award"].toText());
    }
    return join(texts, ',');
}

// The game relies on this order.
void listMerchants(Call& call) {
    for (const Json& merchant : todaysMerchants(call)) {
        // The field names do not match their contents: "refreshtime" carries the reward, and
        // "finishtimes" tells whether it has been paid.
        call.reply[merchant["dataid"].toText()] = {{"refreshtime", merchant["reward"]},
                                                   {"finishtimes", merchant["rewarded"].toInt()},
                                                   {"str_a", describeTasks(call, merchant["tasks"])}};
    }
    const Json& buff = call.account["merchants"]["buff"];
    const std::int64_t buffEnd = buff["end"].toInt64();
    // The buff shares the reply's keys with the merchants' dataids. Once it has run out its id is
    // sent as 0, though the old end is still sent.
    call.reply["20"] = {{"buffid", buffEnd > call.now ? buff["id"].toInt() : 0}, {"buffexpiretime", buffEnd}};
    call.reply["itemconfig"] = call.data.table("merchants")["sunPrices"];
}

// A condition of 0 accepts any subject. With the deed "buy" and the condition 10002, only a
// purchase of item 10002 counts. A deed text that is not in kDeeds matches nothing.
bool counts(const Json& mission, const Deed& deed) {
    const int goods = mission["condition"].toInt();
    return std::ranges::count(kDeeds, std::pair<std::string_view, Deed::Kind>(mission["deed"].toText(), deed.kind)) &&
           (goods == 0 || goods == deed.subject);
}

// Steps go to the first merchant whose reward is still unpaid, and one deed can advance several of
// his tasks. It adds one step whatever its count: putting up 5 pieces for sale is one step.
void countStep(Call& call, const Deed& deed) {
    if (call.account.level() < kMerchantLevel) return;
    for (Json& merchant : todaysMerchants(call)) {
        if (merchant["rewarded"].toBool()) continue;
        for (Json& task : merchant["tasks"]) {
            // A replaced task gains nothing until its waiting time is over; a task without
            // "readyAt" counts at once.
            if (task["readyAt"].toInt64() <= call.now && counts(missionOf(call, task), deed)) task["steps"] += 1;
        }
        return;  // the later ones have not come yet
    }
}

void replaceTask(Call& call) {
    Json* task = namedTask(call);
    if (!task) return;
    // The wait comes from the mission being given up, so it must be read before the next line
    // overwrites the task.
    const std::int64_t readyAt = call.now + missionOf(call, *task)["expiretime"].toInt();
    *task = drawTask(call, (*namedMerchant(call))["tasks"], call.chance);
    // The drawn task has no index, and namedTask could not find it without one. It also starts
    // without "steps" and "paid", so no progress carries over.
    task->merge({{"index", call.number("index")}, {"readyAt", readyAt}});
    listMerchants(call);
}

void speedUpTask(Call& call) {
    Json* task = namedTask(call);
    if (!task) return;
    // The game asks 3 cash, or 1 for the last 2,400 seconds, by its own clock.
    constexpr std::int64_t kCheapSeconds = 2400;
    constexpr std::int64_t kClockSlack = 60;
    const std::int64_t left = (*task)["readyAt"].toInt64() - call.now;
    // The two clocks may differ by a minute, so near the limit both prices pass. With 3,000 s left
    // only 3 is accepted, with 1,000 s only 1, and with 2,400 s the range is 1 to 3.
    call.account.take(kCash, call.amount("cost", left - kClockSlack > kCheapSeconds ? 3 : 1,
                                         left + kClockSlack > kCheapSeconds ? 3 : 1));
    // Without "readyAt" the task counts deeds from now on.
    task->remove("readyAt");
    listMerchants(call);
}

void payTask(Call& call) {
    Json* task = namedTask(call);
    if (!task) return;
    // The steps stay after the payment, because the merchant's own reward needs them; "paid" is
    // what prevents a second award.
    if (!isComplete(call, *task) || (*task)["paid"].toBool()) return call.refuse("the task earns nothing now");
    (*task)["paid"] = true;
    call.account.addAll(missionOf(call, *task)["award"].toText());
    call.account.add(kExperience, kTaskExperience);
}

void payMerchantsReward(Call& call) {
    Json* merchant = namedMerchant(call);
    if (!merchant) return;
    const Json& tasks = (*merchant)["tasks"];
    // Only the steps are looked at, so the merchant's reward does not depend on the tasks' awards
    // having been collected. Marking it as paid makes countStep move on to the next merchant.
    const bool isEarned = std::all_of(tasks.begin(), tasks.end(), [&](const Json& t) { return isComplete(call, t); });
    if (!isEarned || (*merchant)["rewarded"].toBool()) return call.refuse("the merchant owes nothing");
    (*merchant)["rewarded"] = true;
    call.account.addAll((*merchant)["reward"].toText());
}

// False, and refused, for what suns do not buy.
bool paySuns(Call& call, int wareId) {
    // Buffs and items share this one price table, and an id that is not for sale comes out as 0.
    const int price = call.data.table("merchants")["sunPrices"][std::to_string(wareId)].toInt();
    if (price == 0) call.refuse("suns do not buy that");
    call.account.take(kSuns, price);
    return price != 0;
}

void buyBuff(Call& call) {
    const int buff = call.number("buffid");
    // A new buff replaces the running one and lasts an hour from now; time left on the old one is
    // not added.
    if (paySuns(call, buff)) call.account["merchants"]["buff"] = {{"id", buff}, {"end", call.now + kBuffSeconds}};
}

void buyItem(Call& call) {
    if (paySuns(call, call.number("itemid"))) call.account.add(call.number("itemid"), 1);
}

void announce(Call& call, Json& login) {
    if (call.account.level() >= kMerchantLevel) switchOn(login, "DailyMission");
}

const Feature kFeature({
    .commands =
        {
            {"DailyMission?action=getUserActivityData", listMerchants},
            {"DailyMission?action=delNowMission", replaceTask},
            {"DailyMission?action=NowMissionSpeedUp", speedUpTask},
            {"DailyMission?action=completeDailyMissionByNode", payTask},
            {"DailyMission?action=completeDailyMissionThree", payMerchantsReward},
            {"DailyMission?action=exchangeBuff", buyBuff},
            {"DailyMission?action=exchangeItem", buyItem},
        },
    .onLogin = announce,
    .onDeed = countStep,
});

}  // namespace
}  // namespace server
