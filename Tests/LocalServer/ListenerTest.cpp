#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Support/WireClient.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Listener = support::WireTest;

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

// Whether the server closes the connection within the time, whatever it may say first.
bool isClosedWithin(int socket, std::chrono::milliseconds time) {
    const Clock::time_point end = Clock::now() + time;
    char bytes[256];
    for (pollfd wait = {.fd = socket, .events = POLLIN}; Clock::now() < end;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (poll(&wait, 1, static_cast<int>(left.count())) != 1) return false;
        if (recv(socket, bytes, sizeof bytes, 0) <= 0) return true;
    }
    return false;
}

// All that the server says until it closes the connection.
std::string readAll(int socket) {
    std::string reply;
    char bytes[4096];
    pollfd wait = {.fd = socket, .events = POLLIN};
    while (poll(&wait, 1, 5000) == 1) {
        const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
        if (count <= 0) break;
        reply.append(bytes, static_cast<std::size_t>(count));
    }
    return reply;
}

TEST_F(Listener, ARequestIsServedHoweverItsPartsArrive) {
    ASSERT_TRUE(server.start()) << server.error();
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    struct Case {
        std::vector<std::string> parts;  // sent with a pause between them
        std::string replyStarts;
    };
    const Case cases[] = {
        {{"GET /faq/en HT", "TP/1.1\r\nHost: a\r", "\n\r\n"}, "HTTP/1.1 200"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length: 5\r\n\r\nab", "c=d"}, "HTTP/1.1 200"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n",
          "2;x=y\r\nde\r\n0\r\n", "\r\n"},
         "HTTP/1.1 200"},
        // The client waits for a word before it sends the body, and hears it once.
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Expect: 100-continue\r\nContent-Length: 3\r\n\r\n", "a=b"},
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200"},
        {{"POST /stat/action HTTP/1.1\r\nContent-Length: 5000000\r\n\r\n"}, "HTTP/1.1 400"},
        // Two lengths: a server that took one and a proxy that took the other would read two requests apart.
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length: 3\r\nContent-Length: 5\r\n\r\nab=cd"},
         "HTTP/1.1 400"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length: 3, 5\r\n\r\nab=cd"}, "HTTP/1.1 400"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length : 3\r\n\r\na=b"}, "HTTP/1.1 400"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length: 3\r\ncontent-length: 3\r\n\r\na=b"},
         "HTTP/1.1 200"},
        {{"GET /" + std::string(100'000, 'a') + " HTTP/1.1\r\n"}, "HTTP/1.1 414"},
        // The intake finds the body's end as the library reads it, or refuses: names and codings in any case, spaces
        // and tabs around a value, and otherwise nothing that a reader of numbers might take, such as a sign.
        {{"POST /stat/action HTTP/1.1\r\n" + form + "transfer-encoding: Chunked\r\n\r\n3\r\nabc\r\n",
          "2\r\nde\r\n0\r\n\r\n"},
         "HTTP/1.1 200"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length:\t3 \r\n\r\n", "a=b"}, "HTTP/1.1 200"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length: +3\r\n\r\na=b"}, "HTTP/1.1 400"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length: 0x3\r\n\r\na=b"}, "HTTP/1.1 400"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Content-Length: 3 3\r\n\r\na=b"}, "HTTP/1.1 400"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Transfer-Encoding: chunked\r\n\r\n+3\r\na=b\r\n0\r\n\r\n"},
         "HTTP/1.1 400"},
        {{"POST /stat/action HTTP/1.1\r\n" + form + "Transfer-Encoding: gzip, chunked\r\n\r\n3\r\na=b\r\n0\r\n\r\n"},
         "HTTP/1.1 400"},
        {{"POST /stat/action HTTP/1.1\r\n" + form +
          "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n3\r\na=b\r\n0\r\n\r\n"},
         "HTTP/1.1 400"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.parts.back().substr(0, 40));
        const int socket = connectTo(server.port());
        for (const std::string& part : each.parts) {
            send(socket, part.data(), part.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(50ms);
        }
        const std::string reply = readAll(socket);
        EXPECT_TRUE(reply.starts_with(each.replyStarts)) << reply.substr(0, 200);
        EXPECT_EQ(reply.find("100 Continue", 20), std::string::npos);
        close(socket);
    }
}

// More connections than the server has threads, each sending its header a byte at a time.
TEST_F(Listener, SlowClientsNeitherHoldUpOthersNorStayForEver) {
    ASSERT_TRUE(server.start()) << server.error();
    std::vector<int> slow;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(connectTo(server.port()));
        send(slow.back(), "POST /gateway HTTP/1.1\r\n", 24, MSG_NOSIGNAL);
    }
    std::atomic<bool> isTrickling = true;
    std::thread trickle([&] {
        while (isTrickling) {
            for (const int socket : slow) send(socket, "X", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(200ms);
        }
    });

    std::this_thread::sleep_for(300ms);
    const Clock::time_point start = Clock::now();
    const Json login = client.logIn();
    EXPECT_TRUE(login["login"]["gameuid"].toBool());
    EXPECT_LT(Clock::now() - start, 3s);

    for (const int socket : slow) EXPECT_TRUE(isClosedWithin(socket, 8s));
    isTrickling = false;
    trickle.join();
    for (const int socket : slow) close(socket);
}

}  // namespace
}  // namespace server
