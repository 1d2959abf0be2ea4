#include "Listener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <optional>

#include "Intake.h"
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

// What the worker's thread is to tell a handler once its reply has gone.
thread_local std::function<void(bool)>* t_afterSending = nullptr;
// The query of the request that the worker's thread serves, when it was too long for the library's request line.
thread_local const std::string* t_longQuery = nullptr;
// The connection of the request that the worker's thread serves.
thread_local int t_socket = -1;

// A client that has sent its end of the connection, or reset it, has gone: it sends one request and then waits to read.
bool hasLeft(int socket) {
    char next = 0;
    const ssize_t peeked = recv(socket, &next, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

HttpRequest convert(const httplib::Request& request, std::string body) {
    const std::string target =
        t_longQuery && !t_longQuery->empty() ? request.target + '?' + *t_longQuery : request.target;
    Json fields = Json::object();
    if (const std::size_t mark = target.find('?'); mark != std::string::npos)
        addFields(target.substr(mark + 1), fields);
    if (!body.starts_with('{')) addFields(body, fields);
    return {request.path, target, std::move(body), std::move(fields), [socket = t_socket] { return hasLeft(socket); }};
}

// The library answers 414 to a request line of more than 8 KB, and a support ticket, which the game sends in its
// address, can be longer once its letters are encoded. Such a line loses its query here, and the handler gets it back;
// the intake bounds the whole head.
constexpr std::size_t kLongestLibraryLine = 4 << 10;

std::string withoutLongQuery(std::string bytes, std::string& query) {
    const std::size_t end = bytes.find("\r\n");
    if (end == std::string::npos || end <= kLongestLibraryLine) return bytes;
    const std::size_t mark = bytes.find('?');
    const std::size_t space = bytes.rfind(' ', end);
    if (mark == std::string::npos || space == std::string::npos || mark >= space) return bytes;
    query = bytes.substr(mark + 1, space - mark - 1);
    bytes.erase(mark, space - mark);
    return bytes;
}

void send(const HttpReply& reply, httplib::Response& response) {
    if (t_afterSending) *t_afterSending = reply.afterSending;
    response.status = reply.status;
    if (reply.closeAfter >= reply.body.size()) return response.set_content(reply.body, reply.contentType);
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(reply.body.data(), reply.closeAfter);
                                      return false;
                                  });
}

// Runs each task on the thread that hands it over: the accepting one, where a connection only joins the intake.
class AtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// A request that the intake has read, and the connection to answer it on. The reply must go out within a time from
// its first byte, however long it took to make.
class ReadAhead : public httplib::Stream {
public:
    explicit ReadAhead(Intake::Arrival arrival) : m_socket(arrival.socket), m_bytes(std::move(arrival.bytes)) {}

    // Whether all was written while the client still listened. One that has hung up still gets what it can, for a
    // client may close its side once it has sent its request.
    bool isDelivered() const { return !m_hasFailed && !m_hasClientLeft; }

    bool is_readable() const override { return m_read < m_bytes.size(); }
    bool is_writable() const override {
        if (!m_deadline) m_deadline = Clock::now() + Intake::kWholeRequest;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - Clock::now()).count();
        pollfd wait = {.fd = m_socket, .events = POLLOUT | POLLRDHUP};
        const bool isReady = left > 0 && poll(&wait, 1, static_cast<int>(left)) == 1 && (wait.revents & POLLOUT);
        m_hasClientLeft |= (wait.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
        m_hasFailed |= !isReady;
        return isReady;
    }

    ssize_t read(char* bytes, std::size_t size) override {
        size = std::min(size, m_bytes.size() - m_read);
        std::copy_n(m_bytes.data() + m_read, size, bytes);
        m_read += size;
        return static_cast<ssize_t>(size);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        while (is_writable()) {
            const ssize_t sent = ::send(m_socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0) return sent;
            if (errno != EAGAIN && errno != EINTR) break;
        }
        m_hasFailed = true;
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    using Clock = std::chrono::steady_clock;

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address = {};
        socklen_t length = sizeof address;
        char text[INET_ADDRSTRLEN] = "";
        if (name(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(address.sin_port);
    }

    const int m_socket;
    const std::string m_bytes;
    std::size_t m_read = 0;
    mutable std::optional<Clock::time_point> m_deadline;
    mutable bool m_hasFailed = false;
    mutable bool m_hasClientLeft = false;
};

// The library's server, which sees a connection only once the intake has read its request.
class ReadAheadServer : public httplib::Server {
public:
    explicit ReadAheadServer(Intake& intake) : m_intake(intake) {}

    void serve(Intake::Arrival arrival) {
        const int socket = arrival.socket;
        std::string longQuery;
        arrival.bytes = withoutLongQuery(std::move(arrival.bytes), longQuery);
        ReadAhead stream(std::move(arrival));
        std::function<void(bool)> afterSending;
        t_afterSending = &afterSending;
        t_longQuery = &longQuery;
        t_socket = socket;
        bool isClosed = false;
        process_request(stream, true, isClosed, nullptr);
        t_afterSending = nullptr;
        t_longQuery = nullptr;
        t_socket = -1;
        if (afterSending) afterSending(stream.isDelivered());
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        m_intake.add(socket);
        return true;
    }

    Intake& m_intake;
};

}  // namespace

Listener::Listener(const Handler& handler) {
    m_workers = std::make_unique<httplib::ThreadPool>(kThreads);
    m_intake = std::make_unique<Intake>(kLargestBody, [this](Intake::Arrival arrival) {
        m_workers->enqueue([this, arrival = std::move(arrival)]() mutable {
            static_cast<ReadAheadServer&>(*m_http).serve(std::move(arrival));
        });
    });
    m_http = std::make_unique<ReadAheadServer>(*m_intake);
    m_http->new_task_queue = [] { return new AtOnce; };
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
    m_intake.reset();       // nothing arrives once the accepting thread has ended
    m_workers->shutdown();  // after the requests being served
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
