#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVNetResult;

// Real-money purchases through Google Play, our own payment service and Fortumo. Java takes the money and reports
// it, the game server verifies the report, and only the server's reply credits the player.
class QVPayController : public Shared<QVPayController> {
public:
    // Setting up
    void initPayment();
    // The server has chosen our own payment service; there is no way back.
    void swithToDarloPay();
    bool darloPayOn() const { return m_darloPayOn; }

    // Starting a purchase: on Google Play, through our own service, and by Fortumo, which only Java can start.
    void purchase(const std::string& productId);
    void purchase(const std::string& productId, const std::string& productName, const std::string& currency,
                  const std::string& price, int amount);
    void fortumoBuy(const std::string& /*serviceId*/, const std::string& /*secret*/, const std::string& /*description*/,
                    const std::string& /*kind*/) {}

    // Having Java's report verified, in the same order.
    void sendPayInfo(const std::string& signature, const std::string& purchaseData, const std::string& currency);
    void checkDarloPayStatus(const std::string& token);
    // `result` is "key=value, key=value"; a status of -1 is a failed payment.
    void sendPayInfo(int status, const std::string& result);

    // Tells Google Play that the product was delivered, so that it can be bought again.
    void consumeOrderInGoogle(const std::string& productId);

private:
    void sendPayInfoCallback(QVNetResult* result);
    void checkPayStatusCallback(QVNetResult* result);
    void sendPayInfoCallbackFortumo(QVNetResult* result);

    bool m_darloPayOn = false;
};

}  // namespace Tolvane
