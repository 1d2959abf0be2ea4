#pragma once

#include "Core/Shared.h"
#include "Http/HttpWorker.h"

namespace engine {

// Sends requests in the background and answers them on the main loop, never inside send().
class HttpClient : public Shared<HttpClient> {
public:
    // A request without a URL is ignored.
    void send(HttpRequest* request);

    int outstanding() const { return m_worker.outstanding(); }
    // Blocks until the next frame has every answer to hand out.
    void waitUntilIdle() const { m_worker.waitUntilIdle(); }

private:
    void dispatch();

    HttpWorker m_worker;
};

}  // namespace engine
