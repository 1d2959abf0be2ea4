/*
 * Builds signed requests, posts them to a game server and unpacks the JSON replies, with a fixture
 * that runs such a server in the test's own process. A command goes through signing, posting and
 * parsing, and logging in stores the session numbers that later bodies carry. So log in before
 * sending commands that need a session.
 */
#include "Support/WireClient.h"

#include <httplib.h>

#include <optional>

#include "GameData.h"
#include "Signature.h"
#include "Support/Folders.h"

namespace support {
namespace {

using server::Json;

const std::string& signingText() {
    static const std::string text = [] {
        server::GameData data;
        data.load(contentFolder());
        return data.setting("request_signing_text");
    }();
    return text;
}

// A failed transfer becomes status 0 with an empty body, so callers need not handle the library's
// error.
WireReply convert(const httplib::Result& result) {
    return result ? WireReply{result->status, result->body} : WireReply{};
}

}  // namespace

// The address is asked for at each request, because the fixture builds its client before the
// server starts. The server must outlive the client.
WireClient::WireClient(const server::GameServer& server, std::string uid)
    : m_baseUrl([&server] { return server.baseUrl(); }), m_uid(std::move(uid)) {}

WireClient::WireClient(std::string baseUrl, std::string uid)
    : m_baseUrl([baseUrl = std::move(baseUrl)] { return baseUrl; }), m_uid(std::move(uid)) {}

Json WireClient::logIn(Json params) {
    const Json data = run("LoginNew", std::move(params));
    gameuid = data["login"]["gameuid"].toInt();
    authcode = data["login"]["authcode"].toInt();
    return data;
}

Json WireClient::call(const std::string& name, Json params) {
    const Json reply = post(signedBody({{name, std::move(params)}})).json();
    return reply.has("response") ? reply["response"].at(0) : reply;
}

Json WireClient::run(const std::string& name, Json params) {
    const Json entry = call(name, std::move(params));
    // A failed expectation does not stop the test, so the caller still gets whatever "data" the
    // entry holds.
    EXPECT_TRUE(entry["status"].toBool()) << name << " failed: " << entry.write();
    return entry["data"];
}

std::string WireClient::signedBody(const std::vector<Command>& commands) {
    // The counter stands in for the time: the first body has 1, the next 2, so repeated commands
    // still differ.
    Json request = {{"gameuid", std::to_string(gameuid)}, {"uid", m_uid}, {"authcode", authcode}, {"time", ++m_bodies}};
    for (const auto& [name, params] : commands) {
        request["data"].push({{"commandName", name}, {"enqueueTime", 0}, {"params", Json::array({params})}});
    }
    // The key is computed before it is added, so it does not cover itself.
    request["authkey"] = server::authkeyOf(*Json::parse(request.write()), signingText());
    return request.write();
}

std::string WireClient::signedBody(const std::vector<Command>& commands, const std::string& mark,
                                   const std::string& bytes) {
    Json request = *Json::parse(signedBody(commands));
    // The old key covers the text before the replacement, so it has to go.
    request.remove("authkey");
    std::string body = request.write();
    // The search resumes after the inserted bytes, so bytes that contain the mark cannot cause an
    // endless loop.
    for (std::size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at + bytes.size())) {
        body.replace(at, mark.size(), bytes);
    }
    body.pop_back();  // the closing brace, to sign what the server will read
    // With {"a":1} the cut leaves {"a":1 and the key is appended as raw text, since writing the
    // JSON again could alter the bytes.
    return body + R"(,"authkey":")" + server::authkeyOf(*Json::parse(body + '}'), signingText()) + R"("})";
}

WireReply WireClient::post(const std::string& body, const std::string& path, int timeoutMs) const {
    httplib::Client http(m_baseUrl());
    http.set_url_encode(false);
    http.set_tcp_nodelay(true);
    http.set_read_timeout(std::chrono::milliseconds(timeoutMs));
    return convert(http.Post(path.c_str(), body, "application/x-www-form-urlencoded"));
}

WireReply WireClient::get(const std::string& path) const {
    return convert(httplib::Client(m_baseUrl()).Get(path.c_str()));
}

WireTest::WireTest() : server(config()), client(server) {}

Json WireTest::logInAs(const std::string& sample, std::function<void(server::Account&)> shape) {
    server.setSampleAccount(sample);
    // The sample and the shaping are set before the login that creates the account.
    server.onAccountCreated(std::move(shape));
    EXPECT_TRUE(server.start()) << server.error();
    return client.logIn();
}

server::Account WireTest::saved(int gameuid) {
    std::optional<server::Account> copy;
    server.editAccount([&copy](const server::Account& account) { copy.emplace(account); },
                       gameuid ? gameuid : client.gameuid);
    // Throws if the server never ran the callback, rather than giving a blank account.
    return copy.value();
}

server::ServerConfig WireTest::config() {
    server::ServerConfig config;
    config.contentDir = contentFolder();
    // The clock reads the fixture's time at each call, so changing it takes effect without a
    // restart.
    config.clock = [this] { return now.load(); };
    return config;
}

}  // namespace support
