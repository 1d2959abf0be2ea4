#pragma once

#include "Http/HttpMessage.h"
#include "Prelude.h"

namespace Tolvane {

// A request that carries the command for which it is made.
class QVHttpRequest : public HttpRequest {
public:
    Ref* getUserData() const { return m_userData; }
    void setUserData(Ref* userData) { m_userData = userData; }

private:
    RefPtr<Ref> m_userData;
};

// The answer to a QVHttpRequest.
class QVHttpResponse : public HttpResponse {
public:
    explicit QVHttpResponse(QVHttpRequest* request) : HttpResponse(request) {}

    QVHttpRequest* getRequest() const { return static_cast<QVHttpRequest*>(getHttpRequest()); }
};

}  // namespace Tolvane
