/*
 * Shows the sheets and notices that payments and logins share, and words a product for them. A
 * sheet carries its own answer callback, so asking returns at once and the answer runs later, on
 * the player's press or the script's. Product wording is read from the price list at each call.
 */
#include "JavaSide.h"

#include <fmt/format.h>

#include "Core/Files.h"
#include "Json/JsonNode.h"

namespace host {
namespace {

constexpr char kPriceList[] = "server/prices.json";

// A row of the price list is price, amount, the price's currency (empty for real money) and the product's id.
std::vector<std::string> describeRow(const engine::JsonNode& row, const char* goods) {
    // Price 4.99, amount 500 and an empty third field, with goods "Cash", give "500 Cash" and
    // "Price: US$ 4.99"; "coin" in the third field gives "Price: 4.99 coin".
    const std::string& price = row.at(0).text();
    const bool isRealMoney = row.at(2).text().empty();
    return {fmt::format("{} {}", row.at(1).text(), goods),
            isRealMoney ? fmt::format("Price: US$ {}", price) : fmt::format("Price: {} {}", price, row.at(2).text())};
}

}  // namespace

void ask(JavaSide& java, const Behaviour& behaviour, PlatformScreen::Sheet sheet) {
    java.screen->showSheet(std::move(sheet));
    if (!java.script.pressesSheetsAfter) return;
    // A scripted failure still accepts, because it comes about after the sheet; only Cancel turns
    // the sheet down.
    const bool accepts = behaviour.outcome != Outcome::Cancel;
    java.answers.after(*java.script.pressesSheetsAfter, [&java, accepts] { java.screen->answerSheet(accepts); });
}

PlatformScreen::Sheet loginSheet(const std::string& service, const std::string& user,
                                 std::function<void(bool)> answer) {
    return {.title = "Log in with make-believe " + service,
            .lines = {"Velmoria would like to use your account " + user + '.', "No real account is used."},
            .accept = gameWord("ConnectText", "Log in"),
            .answer = std::move(answer)};
}

void notify(JavaSide& java, const std::string& text) {
    java.screen->showNotice(text);
    java.desktop.showNotice(text);
}

std::vector<std::string> describeProduct(const std::string& productId) {
    const std::optional<std::string> document = engine::files::read(kPriceList);
    const std::optional<engine::JsonNode> prices = document ? engine::JsonNode::parse(*document) : std::nullopt;
    if (prices) {
        // Cash is searched first, so an id in both tables is described as cash.
        for (const auto& [table, goods] : {std::pair{"rechargeCash", "Cash"}, std::pair{"rechargeCoin", "Coins"}}) {
            for (const engine::JsonNode& row : (*prices)[table].children()) {
                if (row.at(3).text() == productId) return describeRow(row, goods);
            }
        }
    }
    // Also reached when the list is missing or cannot be parsed.
    return {fmt::format("Product {}", productId), "Price: as the store lists it"};
}

}  // namespace host
