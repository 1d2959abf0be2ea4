#pragma once

#include "Http/HttpWorker.h"
#include "Net/QVHttpRequest.h"

namespace Tolvane {

// The transport of the game's commands: one transfer at a time, and at most one answer a frame.
class QVHttpClient : public Shared<QVHttpClient> {
public:
    static QVHttpClient* getInstance() { return shared(); }
    // Waits for the transfer in progress; requests behind it are dropped unanswered.
    static void destroyInstance() { purge(); }

    // The request's callback gets a QVHttpResponse.
    void send(QVHttpRequest* request);
    // Requests sent whose callback has not begun yet.
    int getRequestQueueSize() const { return m_worker.outstanding(); }
    // Blocks until every transfer has ended; the answers still come one a frame.
    void waitUntilIdle() const { m_worker.waitUntilIdle(); }

    // For the requests sent from now on. A time-out of 0 seconds is none.
    void setTimeouts(int connectSeconds, int totalSeconds);
    // Also for the requests already waiting: the worker reads it as each transfer starts.
    bool getUsePersistConnection() const { return m_worker.keepsConnection(); }
    void setUsePersistConnection(bool persist) { m_worker.setKeepConnection(persist); }

private:
    void dispatchResponseCallbacks();

    HttpOptions m_options{.ipv4Only = true, .acceptCompression = true, .finishOnShutdown = true};
    HttpWorker m_worker{true};
};

}  // namespace Tolvane
