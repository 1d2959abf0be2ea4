#pragma once

#include "Http/HttpWorker.h"
#include "Prelude.h"

namespace Tolvane {

// Sends requests whose answers nobody reads.
class QVLogClient : public Shared<QVLogClient> {
public:
    static QVLogClient* getInstance() { return shared(); }
    // Waits for the transfer in progress; requests behind it are dropped.
    static void destroyInstance() { purge(); }

    void send(HttpRequest* request);
    void waitUntilIdle() const { m_worker.waitUntilIdle(); }

private:
    HttpWorker m_worker;
};

}  // namespace Tolvane
