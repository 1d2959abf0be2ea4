#include <fmt/format.h>

#include <filesystem>
#include <random>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Ext/JavaClass.h"
#include "JavaSide.h"
#include "Json.h"
#include "Phone.h"

namespace host {
namespace {

using namespace Tolvane::JavaClass;
namespace native = Tolvane::native;
using Text = const std::string&;

constexpr char kOwnService[] = "pay_self";  // checked with its own server, not kept by Google Play

// The server credits an order only once, so no two may share an id, whichever run of the program made them.
std::string newOrderId() {
    std::random_device random;
    return fmt::format("order-{:08x}{:08x}", random(), random());
}

// Google Play keeps what was bought until the game uses it up, outside the app, so that a purchase whose check was
// lost, by a kill or a lost connection, is handed over again when the app next sets up its payments.
class KeptPurchases {
public:
    explicit KeptPurchases(const JavaSide& java) : m_file(java.dataDir + kKeptPurchasesFile) {
        const std::optional<std::string> stored = engine::files::read(m_file);
        if (!stored) return;
        if (std::optional<server::Json> read = server::Json::parse(*stored); read && read->isArray()) {
            m_purchases = std::move(*read);
            return;
        }
        // The next purchase would write over what it still holds.
        const std::string aside = setAside(m_file);
        const std::string text = fmt::format(
            "The purchases that Google Play keeps in {} cannot be read, so they are not handed over again. What it "
            "held is kept in {}.",
            m_file, aside.empty() ? m_file : aside);
        engine::logProblem("{}", text);
        java.desktop.warn(text);
    }

    const server::Json& all() const { return m_purchases; }
    // False when it cannot be saved, as on a full disk.
    bool keep(const native::Payment& payment) {
        m_purchases.push({{"orderId", payment.orderId},
                          {"productId", payment.productId},
                          {"method", payment.method},
                          {"currency", payment.currency},
                          {"purchaseData", payment.purchaseData},
                          {"signature", payment.signature}});
        return save();
    }
    // The first of that product; Google Play holds one of a product at a time.
    void useUp(const std::string& productId) {
        bool found = false;
        m_purchases.removeIf([&](const server::Json& purchase) {
            return !found && (found = purchase["productId"].toText() == productId);
        });
        if (found) save();
    }

private:
    bool save() const { return engine::files::write(m_file, m_purchases.write()); }

    std::string m_file;
    server::Json m_purchases = server::Json::array();
};

native::Payment paymentOf(const server::Json& kept) {
    return {kept["orderId"].toText(),  kept["productId"].toText(),    kept["method"].toText(),
            kept["currency"].toText(), kept["purchaseData"].toText(), kept["signature"].toText()};
}

// The store's sheet asks first. Neither service tells the game about a payment that did not come about.
void pay(JavaSide& java, Text productId, Text method, Text currency, std::vector<std::string> lines) {
    const auto paid = [&java, productId, method, currency](bool succeeded) {
        if (!succeeded) return notify(java, kPaymentFailedNotice);
        const std::string orderId = newOrderId();
        const server::Json receipt = {{"orderId", orderId}, {"productId", productId}};
        native::Payment payment{orderId, productId, method, currency, receipt.write(), "make-believe"};
        // A purchase that Google Play cannot keep would be lost with its check, so it does not come about.
        if (method != kOwnService && !KeptPurchases(java).keep(payment)) return notify(java, kPaymentFailedNotice);
        notify(java, kNoMoneyNotice);
        native::paySuccess(std::move(payment));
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
    methods.define(kPay, "initlizePay", [&java] {
        const KeptPurchases kept(java);
        for (const server::Json& purchase : kept.all()) native::paySuccess(paymentOf(purchase));
    });
    methods.define(kPay, "consumeOrderInGoogle", [&java](Text productId) { KeptPurchases(java).useUp(productId); });
    methods.define(kPay, "purchase", [&java](Text productId, Text name, Text currency, Text price, int, int) {
        pay(java, productId, kOwnService, currency, {name, fmt::format("Price: {} {}", currency, price)});
    });
}

}  // namespace host
