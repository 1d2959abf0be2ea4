/*
 * Hands requests to a worker and delivers the finished answers from a scheduled method, which
 * stays scheduled only while requests are outstanding.
 */
#include "Net/QVHttpClient.h"

#include "Scene/Scheduler.h"

namespace Tolvane {

void QVHttpClient::send(QVHttpRequest* request) {
    if (!request) return;
    m_worker.add(makeRef<QVHttpResponse>(request), m_options);
    Scheduler::shared()->schedule(this, &QVHttpClient::dispatchResponseCallbacks);
}

void QVHttpClient::setTimeouts(int connectSeconds, int totalSeconds) {
    m_options.connectSeconds = connectSeconds;
    m_options.totalSeconds = totalSeconds;
}

void QVHttpClient::dispatchResponseCallbacks() {
    if (const RefPtr<HttpResponse> response = m_worker.takeFinished()) response->getHttpRequest()->answer(response);
    // Counted after the callback has run, so a request sent from within it keeps the schedule
    // alive.
    if (getRequestQueueSize() == 0) Scheduler::shared()->unschedule(this, &QVHttpClient::dispatchResponseCallbacks);
}

}  // namespace Tolvane
