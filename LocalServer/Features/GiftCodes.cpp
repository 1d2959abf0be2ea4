// Promotional codes, each good once for every player.

#include "Feature.h"

namespace server {
namespace {

// Pays out a fixed set of codes and notes in the account's "giftCodes" when each was used, so that
// a second try pays nothing.
constexpr std::pair<std::string_view, const char*> kCodes[] = {
    {"WELCOMEFARM", "100021:500"},
    {"HAPPYFARMER", "100020:5,100021:200,100024:2"},
    {"BUILDITBIG1", "100004:2,100005:2,100006:2,100007:2,100008:2"},
    {"SWANSOFLAKE", "230071:3"},
};

void redeem(Call& call) {
    Json& used = call.account["giftCodes"];
    call.reply["code"] = 0;
    for (const auto& [code, rewards] : kCodes) {
        // An unknown code and a used one both fall through here, leaving the "code" of 0 set
        // before the loop as the answer.
        if (code != call.text("reward_key") || used.has(code)) continue;
        used[code] = call.now;
        call.account.addAll(rewards);
        call.reply = {{"code", 1}, {"rewards", rewards}};
    }
}

const Feature kFeature({.commands = {{"reward/GetCDKeyRewardCmd", redeem}}});

}  // namespace
}  // namespace server
