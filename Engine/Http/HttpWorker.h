#pragma once

#include <atomic>
#include <memory>

#include "Http/HttpMessage.h"

namespace engine {

struct HttpOptions {
    int connectSeconds = 30;  // 0 is no limit
    int totalSeconds = 60;
    bool ipv4Only = false;
    bool acceptCompression = false;  // asked for the answers to POST requests
    bool finishOnShutdown = false;   // otherwise a transfer is broken off when its worker goes
};

// Performs transfers one after the other on a thread of its own, which starts with the first. It speaks only http
// and https, and verifies certificates. Call it from the main thread; objects are released only there.
class HttpWorker {
public:
    // One that keeps its connection makes its shared libcurl handle at once.
    explicit HttpWorker(bool keepConnection = false);
    // Requests that have not started are dropped.
    ~HttpWorker();

    // Whether each transfer reuses the shared handle, and with it the connection. Read when a transfer starts, so
    // it holds for the requests already waiting too.
    bool keepsConnection() const { return m_keepConnection; }
    void setKeepConnection(bool keep) { m_keepConnection = keep; }

    // The worker fills in the response to its request.
    void add(HttpResponse* response, const HttpOptions& options);
    // The oldest response, once it is complete.
    RefPtr<HttpResponse> takeFinished();
    // How many were added and not taken yet.
    int outstanding() const;
    // Blocks until every transfer has ended.
    void waitUntilIdle() const;

private:
    class Thread;
    struct Handle;

    std::atomic<bool> m_keepConnection;
    std::shared_ptr<Handle> m_shared;  // none for a worker that never kept its connection
    std::unique_ptr<Thread> m_thread;
};

}  // namespace engine
