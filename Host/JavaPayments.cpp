#include <fmt/format.h>

#include <random>

#include "Ext/JavaClass.h"
#include "JavaSide.h"
#include "Json.h"

namespace host {
namespace {

using namespace Tolvane::JavaClass;
namespace native = Tolvane::native;
using Text = const std::string&;

// The server credits an order only once, so no two may share an id, whichever run of the program made them.
std::string newOrderId() {
    std::random_device random;
    return fmt::format("order-{:08x}{:08x}", random(), random());
}

// The store's sheet asks first. Neither service tells the game about a payment that did not come about.
void pay(JavaSide& java, Text productId, Text method, Text currency, std::vector<std::string> lines) {
    const auto paid = [&java, productId, method, currency](bool succeeded) {
        if (!succeeded) return notify(java, kPaymentFailedNotice);
        const std::string orderId = newOrderId();
        const server::Json receipt = {{"orderId", orderId}, {"productId", productId}};
        notify(java, kNoMoneyNotice);
        native::paySuccess({orderId, productId, method, currency, receipt.write(), "make-believe"});
    };
    ask(java, java.script.payment,
        {.title = kStoreTitle,
         .lines = std::move(lines),
         .accept = gameWord("BuyNow", "Buy"),
         .answer = [&java, paid](bool bought) {
             if (bought) java.answers.give(java.script.payment, paid);
         }});
}

}  // namespace

void definePayments(JavaSide& java) {
    engine::JavaTable& methods = java.methods;
    methods.defineText(kCppCallJava, "getPayCmd", "GooglePayCmd");
    methods.define(kPay, "payClicked",
                   [&java](Text productId) { pay(java, productId, "pay_google", "USD", describeProduct(productId)); });
    methods.define(kPay, "purchase", [&java](Text productId, Text name, Text currency, Text price, int, int) {
        pay(java, productId, "pay_self", currency, {name, fmt::format("Price: {} {}", currency, price)});
    });
}

}  // namespace host
