#pragma once

#include <memory>

#include "Http/HttpMessage.h"

namespace engine {

struct HttpOptions {
    int connectSeconds = 30;  // 0 is no limit
    int totalSeconds = 60;
    bool keepConnection = false;  // reuse one libcurl handle, and with it the connection
    bool ipv4Only = false;
    bool acceptCompression = false;
    bool finishOnShutdown = false;  // otherwise a transfer is broken off when its worker goes
};

// Performs transfers one after the other on a thread of its own, which starts with the first. It speaks only http
// and https, and verifies certificates. Call it from the main thread; objects are released only there.
class HttpWorker {
public:
    HttpWorker();
    // Requests that have not started are dropped.
    ~HttpWorker();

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

    std::unique_ptr<Thread> m_thread;
};

}  // namespace engine
