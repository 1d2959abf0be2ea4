#pragma once

#include <functional>

#include "Prelude.h"

namespace Tolvane {

// Sends a player's ticket to the support service, with facts about the device and the account.
class QVCustomerService : public Ref {
public:
    struct Ticket {
        std::string title;
        std::string description;
        std::string email;
        std::string kind;
    };

    static QVCustomerService* create() { return make<QVCustomerService>(); }

    // The service's own ticket page, in the browser.
    static void openSupportPage(const std::string& userId);

    // `done` gets an Integer: the service's HTTP status (200 when it took the ticket), or HttpResponse::kNoStatus when
    // no answer came.
    void newTicket(const Ticket& ticket, Callback* done);

private:
    void sendURLRequest(std::string url, Callback* done);

    int m_requestCount = 0;
};

}  // namespace Tolvane
