#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Account.h"
#include "GameServer.h"
#include "Json.h"

namespace support {

struct WireReply {
    int status = 0;  // 0 when no whole reply came
    std::string body;

    server::Json json() const { return server::Json::parse(body).value_or(server::Json()); }
};

// Speaks to the server over HTTP as the game would, without the game.
class WireClient {
public:
    using Command = std::pair<std::string, server::Json>;

    explicit WireClient(const server::GameServer& server, std::string uid = "device-1");
    // Speaks to a server elsewhere, such as one in a process of its own: "http://127.0.0.1:8642".
    WireClient(std::string baseUrl, std::string uid);

    // Gives the "login" and "loadgame" parts, and keeps the session.
    server::Json logIn(server::Json params = server::Json::object());
    // Gives the command's entry of the response, or the whole reply when there is none.
    server::Json call(const std::string& name, server::Json params = server::Json::object());
    // Gives the command's "data"; the test fails if the command does.
    server::Json run(const std::string& name, server::Json params = server::Json::object());

    // No two are alike, so none is taken for a resend.
    std::string signedBody(const std::vector<Command>& commands);
    // The same, with every text `mark` replaced by `bytes`, which need not be UTF-8 (a writer would mend them).
    std::string signedBody(const std::vector<Command>& commands, const std::string& mark, const std::string& bytes);
    WireReply post(const std::string& body, const std::string& path = "/gateway", int timeoutMs = 30'000) const;
    WireReply get(const std::string& path) const;

    int gameuid = 0;
    int authcode = 0;

private:
    std::function<std::string()> m_baseUrl;
    std::string m_uid;
    int m_bodies = 0;
};

// The fixture of a test of the server's handlers: a server in memory, on a clock that the test moves.
class WireTest : public testing::Test {
protected:
    WireTest();

    // Starts the server and logs in as a new player made from the sample and then shaped.
    server::Json logInAs(const std::string& sample, std::function<void(server::Account&)> shape = {});
    // A copy of an account as it is saved; 0 is the player's.
    server::Account saved(int gameuid = 0);
    server::ServerConfig config();

    std::atomic<std::int64_t> now = 1'800'000'000;
    server::GameServer server;
    WireClient client;
};

}  // namespace support
