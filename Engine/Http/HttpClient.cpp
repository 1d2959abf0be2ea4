#include "Http/HttpClient.h"

#include "Scene/Scheduler.h"

namespace engine {

void HttpClient::send(HttpRequest* request) {
    if (!request || request->url.empty()) return;
    m_worker.add(makeRef<HttpResponse>(request), {});
    Scheduler::shared()->schedule(this, &HttpClient::dispatch);
}

void HttpClient::dispatch() {
    // What a callback sends is answered in a later frame, however quick the server is.
    for (int due = outstanding(); due > 0; --due) {
        const RefPtr<HttpResponse> response = m_worker.takeFinished();
        if (!response) return;
        response->getHttpRequest()->answer(response);
    }
    if (outstanding() == 0) Scheduler::shared()->unschedule(this, &HttpClient::dispatch);
}

}  // namespace engine
