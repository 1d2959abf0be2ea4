#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Json.h"

namespace httplib {
class Server;
class ThreadPool;
}  // namespace httplib

namespace server {

class Intake;

struct HttpRequest {
    std::string path;
    std::string target;  // the path with its query
    std::string body;
    Json fields;  // of the query, and of the body when that is a form
    // Whether the client has closed its connection, or lost it, since the request came: nobody would read a reply.
    std::function<bool()> hasClientLeft = [] { return false; };
};

struct HttpReply {
    int status = 200;
    std::string contentType;
    std::string body;
    std::size_t closeAfter = std::string::npos;  // bytes of the body
    // Told afterwards whether the whole reply went to a client that was still there to read it.
    std::function<void(bool isDelivered)> afterSending = {};
};

// Serves HTTP on the loopback address, and hands every request to one function on one of its threads. A request is
// read in whole before it takes a thread, and must have come within `Intake::kWholeRequest`; its reply has as long.
class Listener {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    explicit Listener(const Handler& handler);
    ~Listener();  // waits for the requests being served

    // Port 0 takes a free one. Gives the port, or 0 when it cannot be had.
    int listen(int port);

private:
    std::unique_ptr<httplib::ThreadPool> m_workers;
    std::unique_ptr<Intake> m_intake;
    std::unique_ptr<httplib::Server> m_http;
    std::thread m_thread;
};

}  // namespace server
