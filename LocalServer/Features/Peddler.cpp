// The peddler's errands. account["peddler"] is the game's "express"; it is null until he has been spoken to.

#include "Feature.h"

namespace server {
namespace {

struct Term {
    int days;
    int cash;
    int saleCash;
};
constexpr Term kTerms[] = {{1, 15, 15}, {5, 60, 48}, {10, 100, 80}};

// The bigger the batch, the less of the goods' highest market price he asks.
struct Batch {
    int least;
    int most;
    int percent;
};
constexpr Batch kBatches[] = {{2, 4, 100}, {5, 7, 90}, {8, 10, 80}};

// His sale runs on Saturdays and Sundays.
void announceSale(Call& call, Json& login) {
    constexpr int kSaturday = 5;
    const std::int64_t today = call.now / kDay;
    const std::int64_t weekday = (today + 3) % 7;  // from Monday; the first day of Unix time was a Thursday
    if (weekday < kSaturday) return;
    const std::int64_t end = (today + 7 - weekday) * kDay;
    call.account["peddlerSaleEnd"] = end;
    switchOn(login, "expressActivity", end);
}

void addPeddler(Call& call, Json& game) {
    for (const Term& term : kTerms) game["expressPrice"].push(term.saleCash);
    if (call.account["peddler"].isNull()) return;
    Json& peddler = game["express"] = call.account["peddler"];
    for (const Term& term : kTerms) peddler["buyTimeData"][std::to_string(term.days)] = term.cash;
}

// A parcel that he brought, and that the player has not taken yet, stays.
void beginService(Call& call, int days) {
    const Json parcel = call.account["peddler"]["finalItem"];
    call.account["peddler"] = {{"perUseTime", 0}, {"serviceTime", call.now + days * kDay}};
    if (!parcel.isNull()) call.account["peddler"]["finalItem"] = parcel;
}

void beginRest(Call& call) {
    call.account["peddler"]["perUseTime"] = call.now;
    call.account["peddler"].remove("selectItem");
}

void activate(Call& call) {
    if (call.account["peddler"].isNull()) beginService(call, 1);
}

// He sets off while his service runs and he is not resting, by a clock that may be a minute off, and looks for goods
// that his list offers the player: crops and materials open at the player's level, and not left out of it.
void search(Call& call) {
    constexpr std::int64_t kRestSeconds = 7200;
    constexpr std::int64_t kClockSlack = 60;
    const Json& peddler = call.account["peddler"];
    if (call.now - kClockSlack >= peddler["serviceTime"].toInt64() ||
        call.now + kClockSlack < peddler["perUseTime"].toInt64() + kRestSeconds) {
        return call.refuse("the peddler is not at the player's service now");
    }
    const Json& goods = call.data.record(call.number("itemId"));
    const bool isListed = goods["type"].toText() == "crop" || goods["type"].toText() == "machine";
    if (!isListed || goods["unlock_level"].toInt() > call.account.level() || goods["peddlerChoose"].toText() == "0")
        return call.refuse("the peddler does not look for that");
    const int unitPrice = call.data.record(call.number("itemId"))["maxsell_coin"].toInt();
    if (unitPrice == 0) return call.refuse("nobody sells that");
    Json& offers = call.reply["selectItem"];
    for (const Batch& batch : kBatches) {
        const int count = call.chance.between(batch.least, batch.most);
        offers.push(
            {{"id", call.number("itemId")}, {"cnt", count}, {"price", count * unitPrice * batch.percent / 100}});
    }
    call.account["peddler"]["selectItem"] = offers;
}

void buy(Call& call) {
    Json& peddler = call.account["peddler"];
    // The game sends him off again only once his parcel is taken; another would take its place.
    if (!peddler["finalItem"].empty()) return call.refuse("his parcel waits to be taken");
    const Json offer = peddler["selectItem"].at(static_cast<std::size_t>(call.number("itemIndex") - 1));
    const bool canBuy = !offer.isNull() && call.account.count(kCoins) >= offer["price"].toInt();
    call.reply["code"] = canBuy ? 1 : 0;
    if (!canBuy) return;
    call.account.take(kCoins, offer["price"].toInt());
    peddler["finalItem"] = {{offer["id"].toText(), offer["cnt"]}};
    call.account.enterMade(offer["id"].toInt(), offer["cnt"].toInt64());  // he brings it when he is back
    beginRest(call);
}

void handOver(Call& call) {
    Json& peddler = call.account["peddler"];
    for (const auto& [itemId, count] : peddler["finalItem"].members()) {
        call.account.add(static_cast<int>(toNumber(itemId)), count.toInt(), Source::Transfer);
    }
    peddler.remove("finalItem");
}

void buyTime(Call& call) {
    const auto choice = static_cast<std::size_t>(call.number("timeId") - 1);
    if (choice >= std::size(kTerms)) return call.refuse("there is no such term");
    const Term& term = kTerms[choice];
    call.account.take(kCash, call.now < call.account["peddlerSaleEnd"].toInt64() ? term.saleCash : term.cash);
    beginService(call, term.days);
}

const Feature kFeature({
    .commands =
        {
            {"ExpressCommand?method=doActivate", activate},
            {"ExpressCommand?method=doSearch", search},
            {"ExpressCommand?method=doBuy", buy},
            {"ExpressCommand?method=doNochoose", beginRest},
            {"ExpressCommand?method=doHarvest", handOver},
            {"ExpressCommand?method=doBuyTime", buyTime},
        },
    .onLogin = announceSale,
    .onLoad = addPeddler,
});

}  // namespace
}  // namespace server
