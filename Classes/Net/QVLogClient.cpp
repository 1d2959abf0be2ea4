/*
 * Sends requests and discards the answers finished so far at each send.
 */
#include "Net/QVLogClient.h"

namespace Tolvane {

void QVLogClient::send(HttpRequest* request) {
    while (m_worker.takeFinished()) continue;
    if (request) m_worker.add(makeRef<HttpResponse>(request), {.finishOnShutdown = true});
}

}  // namespace Tolvane
