/*
 * Fills in requests, passes a response to its request's callback and escapes text for URLs.
 */
#include "Http/HttpMessage.h"

#include <fmt/core.h>

namespace engine {

HttpRequest* HttpRequest::create(Method method, std::string url, std::string body) {
    HttpRequest* request = make<HttpRequest>();
    request->method = method;
    request->url = std::move(url);
    request->body = std::move(body);
    return request;
}

void HttpRequest::setCallback(Ref* target, std::function<void(HttpResponse*)> callback) {
    // Held only to keep alive the object that the callback may reach through a raw pointer, as the
    // member function overload does.
    m_target = target;
    m_callback = std::move(callback);
}

void HttpRequest::answer(HttpResponse* response) const {
    if (m_callback) m_callback(response);
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (kUnreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // Where char is signed, bytes above 0x7F are negative; the cast makes the UTF-8 bytes
            // of "é" come out as %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace engine
