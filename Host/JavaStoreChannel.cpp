#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Core/Log.h"
#include "Core/Parse.h"
#include "Ext/JavaClass.h"
#include "JavaSide.h"

namespace host {
namespace {

namespace native = Tolvane::native;
using Text = const std::string&;

constexpr char kGooglePlay[] = "googleplay";
constexpr char kFail[] = "FAIL";

// What a login message carries.
enum class Login {
    UserId,
    UserIdUnasked,  // sent at launch, since the game does not ask these stores
    UserIdAndSession,
    Token,
    TokenAndRealm,
};

// What a purchase names, and what its message carries.
enum class Payment { Product, Amount };

// A request's code is its kit's prefix and two digits.
constexpr std::string_view kLogIn = "01";
constexpr std::string_view kBuy = "02";
constexpr std::string_view kLogOutOfWdj = "03";
constexpr std::string_view kUploadScore = "05";
constexpr std::string_view kListFriends = "06";
constexpr std::string_view kRetryAmigoSwitch = "4104";

// One store's kit.
struct Kit {
    std::string_view channel;
    std::string_view prefix;
    Login login;
    Payment payment;
    std::string_view switchAccount = "03";
};

constexpr Kit kKits[] = {
    {"qihoo", "34", Login::UserId, Payment::Product, "07"},
    {"baidu91", "35", Login::UserIdUnasked, Payment::Product, "07"},
    {"kuaiyong", "35", Login::UserIdUnasked, Payment::Product},
    {"pp", "35", Login::UserIdUnasked, Payment::Product},
    {"wdj", "35", Login::UserId, Payment::Product, "04"},
    {"xiaomi", "36", Login::UserIdAndSession, Payment::Amount},
    {"gfan", "37", Login::UserId, Payment::Amount},
    {"vivo", "38", Login::Token, Payment::Amount},
    {"iapppay", "39", Login::UserId, Payment::Amount},
    {"huawei", "40", Login::UserId, Payment::Amount},
    {"amigo", "41", Login::Token, Payment::Amount},
    {"appchina", "42", Login::UserId, Payment::Amount},
    {"lenovo", "43", Login::TokenAndRealm, Payment::Amount},
    {"meizu", "44", Login::UserId, Payment::Amount},
};

const Kit* findKit(Text channel) {
    const auto found = std::ranges::find(kKits, channel, &Kit::channel);
    return found == std::end(kKits) ? nullptr : found;
}

// The local server reads the user's id back out of a token.
std::string loginData(const Kit& kit, Text user) {
    switch (kit.login) {
        case Login::UserIdAndSession: return user + ":token-" + user;
        case Login::Token: return "token-" + user;
        case Login::TokenAndRealm: return "token-" + user + ":velmoria";
        default: return user;
    }
}

// The store's login screen asks first, as the store's kit would; turned down, the login has failed.
void logIn(JavaSide& java, const Kit& kit) {
    const auto loggedIn = [&java, &kit](bool succeeded) {
        native::channelMessage("LOGIN", succeeded ? loginData(kit, java.script.channelUser) : kFail);
    };
    ask(java, java.script.channelLogin, loginSheet("store", java.script.channelUser, [&java, loggedIn](bool accepted) {
            if (accepted) return java.answers.give(java.script.channelLogin, loggedIn);
            if (java.script.channelLogin.outcome != Outcome::Cancel)
                java.answers.after(1, [loggedIn] { loggedIn(false); });
        }));
}

// The store's account screen covers the game until the player leaves it, so a request that comes while it is open
// opens no second one: it ends in one answer, with the account that the store then holds.
void switchAccount(JavaSide& java, const Kit& kit) {
    if (std::exchange(java.isSwitchingAccount, true)) return;
    const Behaviour behaviour = java.script.channelLogin;
    java.answers.after(behaviour.delayFrames, [&java, &kit, behaviour] {
        java.isSwitchingAccount = false;
        if (behaviour.outcome == Outcome::Cancel) return;  // closed without an answer
        const bool succeeded = behaviour.outcome == Outcome::Succeed;
        Script& script = java.script;
        if (succeeded) std::swap(script.channelUser, script.otherChannelUser);
        if (kit.channel == "amigo") {
            native::channelMessage("RELOGIN", succeeded ? loginData(kit, script.channelUser) : kFail);
        } else {
            native::channelMessage("SWITCHACCOUNT", succeeded ? script.channelUser : kFail);
        }
    });
}

// The extra info is uid:gameuid:currency:amount, and for most stores :productId after it.
JavaSide::Sale saleOf(Text extraInfo) {
    std::vector<std::string> fields = engine::splitText(extraInfo, ':');
    fields.resize(5);
    return {.productId = fields[4], .currency = fields[2], .amount = engine::toInt(fields[3])};
}

// Lines of the store's sheet. A store that is told only an amount knows no product, and its currency "points" is the
// game's cash.
std::vector<std::string> describeSale(const JavaSide::Sale& sale) {
    if (!sale.productId.empty()) return describeProduct(sale.productId);
    return {fmt::format("{} {}", sale.amount, sale.currency == "coin" ? "Coins" : "Cash"),
            "Price: as the store lists it"};
}

// The store's sheet asks first; a sale that does not come about is answered as a failure.
void buy(JavaSide& java, const Kit& kit, Text first, Text third) {
    const bool byProduct = kit.payment == Payment::Product;
    const JavaSide::Sale sale = byProduct ? JavaSide::Sale{first} : saleOf(third);
    const std::string data = byProduct ? sale.productId : sale.currency + ':' + std::to_string(sale.amount);

    const auto answer = [&java, sale, data](bool bought) {
        const Behaviour behaviour = java.script.payment;
        java.answers.after(behaviour.delayFrames, [&java, sale, data, behaviour, bought] {
            const bool paid = bought && behaviour.outcome == Outcome::Succeed;
            if (paid) {
                java.reportSale(sale);  // the game sends no command for this kind of payment
                notify(java, kNoMoneyNotice);
            } else if (bought) {
                notify(java, kPaymentFailedNotice);
            }
            native::channelMessage("PAY", paid ? data : kFail);
        });
    };
    ask(java, java.script.payment,
        {.title = kStoreTitle, .lines = describeSale(sale), .accept = gameWord("BuyNow", "Buy"), .answer = answer});
}

void handleRequest(JavaSide& java, const Kit& kit, Text code, Text first, Text third) {
    const std::string request = code.starts_with(kit.prefix) ? code.substr(kit.prefix.size()) : "";
    if (request == kLogIn) {
        logIn(java, kit);
    } else if (request == kBuy) {
        buy(java, kit, first, third);
    } else if (request == kit.switchAccount || code == kRetryAmigoSwitch) {
        switchAccount(java, kit);
    } else if (kit.channel == "wdj" && request == kLogOutOfWdj) {
        java.answers.give(java.script.channelLogin,
                          [](bool succeeded) { native::channelMessage("LOGOUT", succeeded ? "OK" : kFail); });
    } else if (request == kListFriends) {
        java.answers.after(1, [&java] { native::channelFriends(java.script.channelFriends); });
    } else if (request != kUploadScore) {
        notify(java, "Make-believe store: its own screen would open here.");
    }
}

}  // namespace

void defineStoreChannel(JavaSide& java) {
    const Kit* kit = findKit(java.channel);
    if (!kit) return;

    using Tolvane::JavaClass::kDevice;
    java.methods.define(kDevice, "getNickName", [](Text, Text uid) { return uid; });
    java.methods.define(kDevice, "sendMessage", [&java, kit](Text code, Text first, Text, Text third) {
        engine::logDebug("store request {}", code);
        handleRequest(java, *kit, code, first, third);
    });
}

void announceLaunchToStoreChannel(JavaSide& java) {
    const Kit* kit = findKit(java.channel);
    if (kit && kit->login == Login::UserIdUnasked) logIn(java, *kit);
}

std::vector<std::string> channelNames() {
    std::vector<std::string> names = {kGooglePlay};
    for (const Kit& kit : kKits) names.emplace_back(kit.channel);
    return names;
}

}  // namespace host
