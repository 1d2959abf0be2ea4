#include "Listener.h"

#include <httplib.h>

#include "Lists.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 8;  // a delayed reply keeps one waiting
constexpr std::size_t kLargestBody = 1 << 20;

std::string decoded(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string digits(text.substr(at + 1, text[at] == '%' ? 2 : 0));
        if (digits.size() == 2 && digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            plain += static_cast<char>(std::stoi(digits, nullptr, 16));
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

void addFields(std::string_view form, Json& fields) {
    for (const std::string& field : split(form, '&')) {
        const std::size_t equals = field.find('=');
        if (equals != std::string::npos) fields[decoded(field.substr(0, equals))] = decoded(field.substr(equals + 1));
    }
}

HttpRequest convert(const httplib::Request& request, std::string body) {
    Json fields = Json::object();
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos) {
        addFields(request.target.substr(mark + 1), fields);
    }
    if (!body.starts_with('{')) addFields(body, fields);
    return {request.path, request.target, std::move(body), std::move(fields)};
}

void send(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (reply.closeAfter >= reply.body.size()) return response.set_content(reply.body, reply.contentType);
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(reply.body.data(), reply.closeAfter);
                                      return false;
                                  });
}

}  // namespace

Listener::Listener(const Handler& handler) : m_http(std::make_unique<httplib::Server>()) {
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_http->set_payload_max_length(kLargestBody);
    m_http->set_tcp_nodelay(true);
    m_http->set_keep_alive_max_count(1);  // an idle connection would hold up the stop for seconds
    // The library's own options would let two servers share a port.
    m_http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    m_http->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        send(handler(convert(request, "")), response);
    });
    // The body is read here because the library limits one that calls itself a form, as the game's do, to 8 KB.
    m_http->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return body.size() <= kLargestBody;
        };
        const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        if (request.is_multipart_form_data() || (hasBody && !read(append))) {
            response.status = 400;
        } else {
            send(handler(convert(request, std::move(body))), response);
        }
    });
}

Listener::~Listener() {
    m_http->stop();
    if (m_thread.joinable()) m_thread.join();
}

int Listener::listen(int port) {
    if (port == 0) {
        port = m_http->bind_to_any_port(kLoopback);
    } else if (!m_http->bind_to_port(kLoopback, port)) {
        return 0;
    }
    if (port <= 0) return 0;

    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::yield();  // a stop before then would be missed
    return port;
}

}  // namespace server
