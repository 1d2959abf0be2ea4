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

// Neither service tells the game about a payment that did not come about.
void pay(JavaSide& java, Text productId, Text method, Text currency) {
    java.answers.give(java.script.payment, [&java, productId, method, currency](bool succeeded) {
        if (!succeeded) return;
        const std::string orderId = newOrderId();
        const server::Json receipt = {{"orderId", orderId}, {"productId", productId}};
        java.desktop.showNotice(kNoMoneyNotice);
        native::paySuccess({orderId, productId, method, currency, receipt.write(), "make-believe"});
    });
}

}  // namespace

void definePayments(JavaSide& java) {
    engine::JavaTable& methods = java.methods;
    methods.defineText(kCppCallJava, "getPayCmd", "GooglePayCmd");
    methods.define(kPay, "payClicked", [&java](Text productId) { pay(java, productId, "pay_google", "USD"); });
    methods.define(kPay, "purchase", [&java](Text productId, Text, Text currency, Text, int, int) {
        pay(java, productId, "pay_self", currency);
    });
}

}  // namespace host
