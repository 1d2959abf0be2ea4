// The train and its ranking. account["train"] has the "boxes", "reward" and "start" of the current or coming train;
// account["trainRank"] has the "score", and the "rewardPoints" won at "rewardTime"; the shared "trainRanking" has the
// "gameuid", "score" and "lastRank" of everyone who has scored, so that the ranking need not open every farm.

#include <algorithm>
#include <array>
#include <utility>

#include "Features/Orders.h"

namespace server {
namespace {

constexpr int kTrain = 230037;
constexpr int kTrainLevel = 18;
constexpr int kTrainOrderType = 4;
constexpr int kFirstBoxId = 1001;
constexpr int kStaySeconds = 15 * kHour;
constexpr int kAwaySeconds = 4 * kHour;
constexpr int kCallPrice = 5;
constexpr int kMaxMarks = 3;
constexpr int kAlreadyLoaded = 9;
constexpr int kScoreForHelping = 2;
constexpr int kNeighbourHelpSeconds = 1800;
constexpr std::int64_t kClockSlack = 60;
constexpr std::size_t kTopListLength = 100;
constexpr int kWeeklyPrizes[] = {10, 7, 5, 3, 3, 2, 2, 2, 2, 2};  // cash, by rank
constexpr char kRanking[] = "trainRanking";

Json rankEntry(Account& player) {
    const Json& rank = player["trainRank"];
    return {{"gameuid", player.gameuid()}, {"score", rank["score"].toInt()}, {"lastRank", rank["lastRank"].toInt()}};
}

// Keeps the player's score in the ranking. Before the ranking is first read there is nothing to keep: its reading
// takes the scores from the farms.
void noteScore(Call& call, Account& player) {
    Json& ranking = call.accounts.shared(kRanking);
    if (!ranking.isArray()) return;
    const int score = player["trainRank"]["score"].toInt();
    if (Json* entry = ranking.find("gameuid", player.gameuid())) {
        (*entry)["score"] = score;
    } else if (score > 0) {
        ranking.push(rankEntry(player));
    }
}

// Three goods, in two to four boxes each.
void setTrain(Call& call, Account& owner, std::int64_t start) {
    Json boxes = Json::array();
    int experience = 0;
    std::vector<const Json*> goods = orderGoods(owner);
    const int boxesEach = std::clamp(owner.level() / 10 + 1, 2, 4);
    for (int kind = 0; kind < 3 && !goods.empty(); ++kind) {
        const Json& good = drawGood(call, goods);
        const int count = orderCount(call, owner, good);
        for (int n = 0; n < boxesEach; ++n) {
            boxes.push({{"dataid", kFirstBoxId + boxes.size()},
                        {"order_type", kTrainOrderType},
                        {"order_input", toText({{good["id"].toInt(), count}})},
                        {"order_output", payText(orderCoins(good, count) * 3 / 2, orderExperience(good, count))}});
            experience += orderExperience(good, count);
        }
    }
    const std::string reward = "exp:" + std::to_string(experience / 2) + ",item:" + std::to_string(randomTicket(call));
    owner["train"] = {{"boxes", boxes}, {"reward", reward}, {"start", start}};
}

void describeTrain(Account& owner, Json& into) {
    into["trainOrderlist"] = owner["train"]["boxes"];
    into["trainOrderReward"] = owner["train"]["reward"];
    into["trainOrderStart"] = owner["train"]["start"];
}

bool isOpen(const Json& box) {
    return !box["order_output"].toText().empty();
}

bool hasTrain(Account& owner) {
    const Json* train = owner.objectOf(kTrain);
    return train && (*train)["level"].toInt() > 0;
}

// The game loads and sends off only a train that stands at the station, by a clock that may be a minute ahead.
bool isIn(Account& owner) {
    return owner["train"]["start"].toInt64() <= owner.now() + kClockSlack;
}

std::int64_t secondsLeft(Account& owner) {
    return owner["train"]["start"].toInt64() + kStaySeconds - owner.now();
}

Json* boxOf(Call& call, Account& owner, std::string_view param = "itemindex") {
    Json* box = owner["train"]["boxes"].find("dataid", call.number(param));
    if (!box) call.refuse("no such box");
    return box;
}

void loadBox(Call& call) {
    const bool helps = call.params.has("friendUid");
    Account* owner = helps ? call.other("friendUid") : &call.account;
    Json* box = owner ? boxOf(call, *owner) : nullptr;
    if (!box) return;
    if (!isIn(*owner)) return call.refuse("the train is away");
    // On a friend's farm the game loads only the boxes that ask for help.
    if (helps && !(*box)["helped"].toBool()) return call.refuse("that box does not ask for help");
    call.reply["dataid"] = (*box)["dataid"];
    call.reply["code"] = isOpen(*box) ? 0 : kAlreadyLoaded;
    if (!isOpen(*box)) return;
    // The game credits the charm before it knows whether the load counts; a box that someone loaded meanwhile
    // brings none, or the same box would bring charm without end.
    if (helps) call.account.add(kCharm, 1);

    takeGoods(call, (*box)["order_input"].toText());
    call.account.addAll(std::exchange((*box)["order_output"], "").toText());
    if (!helps) return;
    (*box)["helped_uid"] = call.account.gameuid();
    call.account["trainRank"]["score"] += kScoreForHelping;
    noteScore(call, call.account);
    call.report({Deed::Help, owner->gameuid()});
}

void markBox(Call& call) {
    Json* box = boxOf(call, call.account);
    if (!box) return;
    const auto isMarked = [](const Json& other) { return other["helped"].toBool(); };
    if (std::ranges::count_if(call.account["train"]["boxes"], isMarked) >= kMaxMarks) return call.refuse("too many");
    (*box)["helped"] = 1;
    (*box)["markTime"] = call.now;
}

void giveUp(Call& call) {
    setTrain(call, call.account, call.now + kAwaySeconds);
    describeTrain(call.account, call.reply);
}

void sendOff(Call& call) {
    if (!isIn(call.account)) return call.refuse("the train is away");
    if (std::ranges::any_of(call.account["train"]["boxes"], isOpen)) return call.refuse("a box is still open");
    for (const std::string& entry : split(call.account["train"]["reward"].toText(), ',')) {
        constexpr std::string_view kItem = "item:";
        call.account.addAll(entry.starts_with(kItem) ? entry.substr(kItem.size()) + ":1" : entry);
    }
    const std::int64_t minutes = secondsLeft(call.account) / 60;
    call.account["trainRank"]["score"] += std::clamp<std::int64_t>(15 + minutes / 60 + (minutes % 60 > 0), 0, 30);
    noteScore(call, call.account);
    call.report({Deed::TrainOrder});
    setTrain(call, call.account, call.now + kAwaySeconds);
    describeTrain(call.account, call.reply["Train"]);
}

// Only a train that is away can be called back.
void callTrain(Call& call) {
    if (call.account["train"]["start"].toInt64() <= call.now) return call.refuse("the train is here already");
    call.account.take(kCash, kCallPrice);
    call.account["train"]["start"] = call.now;
}

void thankHelper(Call& call) {
    Json* box = boxOf(call, call.account, "dataid");
    Account* helper = box ? call.accounts.find(std::exchange((*box)["helped_uid"], 0).toInt()) : nullptr;
    if (helper && !helper->isNeighbour()) (*helper)["thanks"]["letters"].push(call.account.gameuid());
}

// The built-in neighbour loads what has waited for help for a while.
void letNeighbourHelp(Call& call) {
    for (Json& box : call.account["train"]["boxes"]) {
        if (!box["helped"].toBool() || !isOpen(box)) continue;
        if (call.now - box["markTime"].toInt64() < kNeighbourHelpSeconds) continue;
        box["order_output"] = "";
        box["helped_uid"] = kGuideGameuid;
    }
}

// The game needs a train before it lets the station be repaired, so one is kept fresh until then. Far below that
// level it is one whose time is up, lest the game remind a beginner of its departure.
void addTrain(Call& call, Json& game) {
    const bool isInReach = call.account.level() >= kTrainLevel - 2;
    if (!hasTrain(call.account) || call.account["train"]["boxes"].empty()) {
        setTrain(call, call.account, isInReach ? call.now : call.now - kStaySeconds);
    }
    letNeighbourHelp(call);
    describeTrain(call.account, game);
}

// A neighbour's train is always in, with a box that needs help.
void addHostsTrain(Call& call, Account& host, Json& farm) {
    if (!hasTrain(host)) return;
    if (host.isNeighbour() && secondsLeft(host) <= 0) {
        setTrain(call, host, call.now);
        if (Json* box = host["train"]["boxes"].find("dataid", kFirstBoxId)) (*box)["helped"] = 1;
    }
    describeTrain(host, farm);
}

void furnishSample(Call& call) {
    Account& account = call.account;
    if (account.level() < kTrainLevel) return;
    if (!account.objectOf(kTrain)) account.place(kTrain, -3, 31);
    account["trainRank"]["score"] = (account.level() - kTrainLevel + 1) * 6;
    noteScore(call, account);
}

// Everyone who has scored, from the ranking's own list.
Json& ranking(Call& call) {
    return call.accounts.roster(kRanking, [&call](int gameuid) {
        Account* player = call.accounts.find(gameuid);
        return player && (*player)["trainRank"]["score"].toInt() > 0 ? rankEntry(*player) : Json();
    });
}

// The entries of those who have scored, the best first, and of equal scores the lower game uid.
std::vector<Json*> standings(Json& ranking) {
    std::vector<Json*> players;
    for (Json& entry : ranking) {
        if (entry["score"].toInt() > 0) players.push_back(&entry);
    }
    std::ranges::sort(players, std::less(), [](const Json* entry) {
        return std::pair{-(*entry)["score"].toInt64(), (*entry)["gameuid"].toInt()};
    });
    return players;
}

// Once a week the ranks are noted, and the best win cash.
void closeWeek(Call& call, const std::vector<Json*>& players) {
    Json& week = call.accounts.shared("trainRankWeek");
    const Json lastWeek = std::exchange(week, call.now / kWeek);
    if (lastWeek.isNull() || lastWeek.toInt64() == week.toInt64()) return;
    for (std::size_t place = 0; place < players.size(); ++place) {
        (*players[place])["lastRank"] = place + 1;
        if (place >= std::size(kWeeklyPrizes)) continue;
        Account* player = call.accounts.find((*players[place])["gameuid"].toInt());
        if (!player) continue;
        Json& rank = (*player)["trainRank"];
        rank["rewardPoints"] += kWeeklyPrizes[place];
        rank["rewardTime"] = call.now;
    }
}

Json rankRecord(Account& player, std::size_t rank, int lastRank) {
    return {{"gameuid", player.gameuid()},
            {"nickName", player.player()["displayname"].toText()},
            {"level", player.level()},
            {"rank", rank},
            {"score", player["trainRank"]["score"].toInt()},
            {"lastRank", lastRank}};
}

bool isFriend(const Account& account, int gameuid) {
    return std::ranges::any_of(std::array{"lifefriendlist", "gamefriendlist", "fbfriendlist"}, [&](const char* list) {
        return std::ranges::count(account["friends"][list], gameuid, &Json::toInt) > 0;
    });
}

// Opens only the farms of the players that the answer shows: the top of the list, the player's friends and those
// around the player.
void listRanking(Call& call) {
    Json& entries = ranking(call);
    noteScore(call, call.account);  // as a tool may have written it
    const std::vector<Json*> players = standings(entries);
    closeWeek(call, players);
    const auto isOwn = [&call](const Json* entry) { return (*entry)["gameuid"].toInt() == call.account.gameuid(); };
    const auto ownPlace = static_cast<std::size_t>(std::ranges::find_if(players, isOwn) - players.begin());
    const bool isRanked = ownPlace < players.size();
    Json& own = call.reply["myRankInfo"] =
        rankRecord(call.account, isRanked ? ownPlace + 1 : 0,
                   (isRanked ? (*players[ownPlace])["lastRank"] : call.account["trainRank"]["lastRank"]).toInt());
    for (const char* key : {"rewardPoints", "rewardTime"}) own[key] = call.account["trainRank"][key].toInt();

    for (std::size_t place = 0; place < players.size(); ++place) {
        const int gameuid = (*players[place])["gameuid"].toInt();
        const bool isListedFriend = place != ownPlace && isFriend(call.account, gameuid);
        const bool isTop = place < kTopListLength;
        const bool isNear = place + 2 >= ownPlace && place <= ownPlace + 2;
        if (!isListedFriend && !isTop && !isNear) continue;
        Account* player = call.accounts.find(gameuid);
        if (!player) continue;
        const Json record = rankRecord(*player, place + 1, (*players[place])["lastRank"].toInt());
        if (isListedFriend) call.reply["frankList"].push(record);
        if (isTop) {
            call.reply["rankList"].push(record);
        } else if (isNear) {
            call.reply["beyondList"].push(record);
        }
    }
}

void payPrize(Call& call) {
    call.account.add(kCash, std::exchange(call.account["trainRank"]["rewardPoints"], 0).toInt());
}

const Feature kFeature({
    .commands = {{"order/OrderFinish?ordertype=4", loadBox},
                 {"order/OrderMark", markBox},
                 {"order/OrderDelete?ordertype=4", giveUp},
                 {"order/OrderGetReward?ordertype=4", sendOff},
                 {"order/OrderSpeedUp?ordertype=4", callTrain},
                 {"order/OrderTrainRank", listRanking},
                 {"order/OrderTrainReward", payPrize},
                 {"ThanksLetterCmd?action=sendLetter", thankHelper}},
    .onCreate = furnishSample,
    .onLoad = addTrain,
    .onVisit = addHostsTrain,
});

}  // namespace
}  // namespace server
