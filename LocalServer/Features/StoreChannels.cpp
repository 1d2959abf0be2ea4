// What the store channels ask of the server: whether a login is good, and the signing of an order. The desktop's
// make-believe stores hand out the token "token-" followed by the user's id.

#include <fmt/core.h>

#include "Feature.h"

namespace server {
namespace {

// Empty when the token is not one of theirs.
std::string userOf(const std::string& token) {
    constexpr std::string_view kPrefix = "token-";
    return token.starts_with(kPrefix) ? token.substr(kPrefix.size()) : "";
}

// A reply that names nobody makes the game ask the store again.
void answerUser(GuestCall& call, std::string_view tokenParam, std::string_view replyKey) {
    const std::string user = userOf(call.text(tokenParam));
    if (!user.empty()) call.reply[replyKey] = user;
}

void checkXiaomi(GuestCall& call) {
    const std::string user = userOf(call.text("session"));
    call.reply["code"] = !user.empty() && user == call.text("xiaomi_uid") ? 1 : 2;
}

void checkPp(GuestCall& call) {
    call.reply["code"] = userOf(call.text("token")).empty() ? 1 : 0;
}

void checkKuaiYong(PageCall& call) {
    const std::string user = userOf(call.fields["tokenKey"].toText());
    call.contentType = "application/json";
    Json answer{{"code", user.empty() ? 1 : 0}};
    if (!user.empty()) answer["data"] = Json{{"guid", user}};
    call.body = answer.write();
}

std::string newOrderNumber(Call& call) {
    return fmt::format("{}-{}", call.account.gameuid(), (call.account["storeOrders"] += 1).toInt());
}

void openAmigoOrder(Call& call) {
    call.reply = {{"status", "200010000"},
                  {"out_order_no", newOrderNumber(call)},
                  {"api_key", "make-believe"},
                  {"submit_time", call.now}};
}

void openVivoOrder(Call& call) {
    call.reply = {{"respCode", "200"}, {"vivoSignature", "make-believe"}, {"vivoOrder", newOrderNumber(call)}};
}

const Feature kFeature({
    .commands = {{"AmigoOrderCmd", openAmigoOrder}, {"VivoOrderCmd", openVivoOrder}},
    .guestCommands =
        {
            {"XiaoMiSessionCmd", checkXiaomi},
            {"PP25SessionCmd", checkPp},
            {"LenovoSessionCmd", [](GuestCall& call) { answerUser(call, "token", "uid"); }},
            {"VivoSessionCmd", [](GuestCall& call) { answerUser(call, "access_token", "uid"); }},
            {"AmigoSessionCmd", [](GuestCall& call) { answerUser(call, "access_token", "u"); }},
        },
    .pages = {{"/latest/sns/kuaiyong/login.php", checkKuaiYong}},
});

}  // namespace
}  // namespace server
