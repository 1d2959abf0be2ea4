#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/RefPtr.h"

namespace engine {

class HttpResponse;

// What to ask of a web server. It must not change once it is sent.
class HttpRequest : public Ref {
public:
    enum class Method { Get, Post, Put, Delete };

    static HttpRequest* create(Method method, std::string url, std::string body = {});

    // The callback runs on the main loop; the request holds its target until then.
    template <class T>
    void setCallback(T* target, void (T::*member)(HttpResponse*)) {
        setCallback(target, [target, member](HttpResponse* response) { (target->*member)(response); });
    }
    void setCallback(Ref* target, std::function<void(HttpResponse*)> callback);
    void answer(HttpResponse* response) const;

    Method method = Method::Get;
    std::string url;
    std::string body;
    std::vector<std::string> headers;  // whole lines
    std::string tag;

private:
    RefPtr<Ref> m_target;
    std::function<void(HttpResponse*)> m_callback;
};

// How a request ended.
class HttpResponse : public Ref {
public:
    static constexpr int kOk = 200;
    static constexpr int kNoStatus = -1;

    explicit HttpResponse(HttpRequest* request) : m_request(request) {}

    HttpRequest* getHttpRequest() const { return m_request; }
    bool succeeded() const { return status == kOk; }

    int status = kNoStatus;  // none unless the transfer was completed
    std::string body;
    std::string header;
    int curlCode = 0;
    std::string errorText;

private:
    RefPtr<HttpRequest> m_request;
};

// Escapes everything but letters, digits and "-._~", as RFC 3986 asks of a value inside a URL.
std::string percentEncode(std::string_view text);

}  // namespace engine
