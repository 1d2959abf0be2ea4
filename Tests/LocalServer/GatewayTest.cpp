#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "Signature.h"
#include "Support/Folders.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using support::WireClient;
using Gateway = support::WireTest;

const WireClient::Command kBuyHay = {"building/Buy", {{"itemid", 230055}, {"iso_x", 5}, {"iso_y", 5}}};
constexpr int kHayBale = 230055;

// The shop sells the hay bale from level 4 on.
void openTheHayBale(Account& account) {
    account.setLevel(4);
}

TEST(ServerJson, KeepsOrderAndNumbersAndRefusesWhatIsBrokenOrTooDeep) {
    const std::string text = R"({"b":1.50,"a":[true,"x\n"],"b":2,"big":"99999999999"})";
    const Json json = Json::parse(text).value();
    EXPECT_EQ(json.write(), text);
    EXPECT_EQ(json["b"].toText(), "1.50");
    EXPECT_EQ(json["big"].toInt(), 2147483647);
    EXPECT_TRUE(json["none"]["deeper"].at(3).isNull());
    for (const std::string& broken : {std::string(), text + "x", text.substr(1), std::string(100'000, '[')}) {
        EXPECT_FALSE(Json::parse(broken));
    }
}

TEST(ServerSignature, SumsTheSortedNamesAndValues) {
    const auto request =
        Json::parse(R"({"b":true,"Z":"true","b":7,"list":[0,1,2,3,4,5,6,7,8,9,"x"],"n":"\u00e9\ud83d\ude00\/",)"
                    R"("o":{"t":"rue"},"p":{"fals":"e"},"authkey":"old"})");
    std::string expected =
        md5("SECRET"
            "Z1"
            "b1"
            "list001110x2233445566778899"
            "né😀/"
            "o1"
            "p0");
    std::ranges::transform(expected, expected.begin(), ::toupper);
    EXPECT_EQ(authkeyOf(request.value(), "SECRET"), expected);
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Gateway, BadRequestsGetAnErrorCodeAndChangeNothing) {
    logInAs("new", openTheHayBale);
    const std::string before = saved().document().write();
    std::string forged = client.signedBody({kBuyHay});
    forged.replace(forged.find("230055"), 6, "230056");
    WireClient stranger(server, "device-2");
    stranger.gameuid = kGuideGameuid;
    // The game's settings allow five.
    const WireClient::Command look = {"LoadUserData", Json::object()};
    const std::vector<WireClient::Command> tooMany(6, look);
    // A session is named by whole numbers: "100001.0" is not the player 100001.
    const std::string uid = "\"gameuid\":\"" + std::to_string(client.gameuid) + "\"";
    const std::string code = "\"authcode\":" + std::to_string(client.authcode);

    const std::pair<std::string, int> cases[] = {
        {"", 1},
        {"{\"data\":", 1},
        {R"({"data":7})", 1},
        {forged, 2},
        {stranger.signedBody({kBuyHay}), 29},
        // A login in the same batch does not vouch for the rest.
        {stranger.signedBody({{"LoginNew", Json::object()}, kBuyHay}), 29},
        {client.signedBody(tooMany), 1},
        {client.signedBody({kBuyHay}, uid, uid.substr(0, uid.size() - 1) + ".0\""), 29},
        {client.signedBody({kBuyHay}, uid, uid.substr(0, uid.size() - 1) + "x\""), 29},
        {client.signedBody({kBuyHay}, code, code + ".0"), 29},
    };
    for (const auto& [body, code] : cases) EXPECT_EQ(client.post(body).json()["errorCode"].toInt(), code) << body;
    EXPECT_EQ(client.call("building/Teleport")["errorCode"].toInt(), 3);
    EXPECT_EQ(client.call("EnergyCmd", {{"action", "juggle"}})["errorCode"].toInt(), 3);
    EXPECT_EQ(saved().document().write(), before);
    EXPECT_TRUE(client.post(client.signedBody({look, look, look, look, look})).json().has("response"));
}

TEST_F(Gateway, AFailedCommandOfABatchIsUndoneAndTheOthersStand) {
    logInAs("new", openTheHayBale);
    const WireClient::Command tooDear = {"building/Buy", {{"itemid", 240003}, {"guideKey1", "Buy240003"}}};
    const WireClient::Command longOne = {"LoadUserData", {{"padding", std::string(20'000, 'x')}}};
    const Json reply = client.post(client.signedBody({kBuyHay, tooDear, longOne, kBuyHay})).json();

    std::vector<int> statuses;
    for (const Json& entry : reply["response"]) statuses.push_back(entry["status"].toInt());
    EXPECT_THAT(statuses, testing::ElementsAre(1, 0, 1, 1));
    EXPECT_TRUE(reply["response"].at(2)["data"].isObject());
    EXPECT_EQ(reply["metadata"]["server_time"].toInt64(), now);
    EXPECT_EQ(saved().count(kCoins), 460);
    EXPECT_EQ(saved().owned(240003), 0);
    EXPECT_EQ(client.run("LoadWorld")["guideInfo1"].toText(), "");
}

// The game can send the same bytes twice on purpose: it takes a mine's products one at a time.
TEST_F(Gateway, AResendIsAppliedOnceButAnHonestRepeatTwice) {
    logInAs("new", openTheHayBale);
    const std::string body = client.signedBody({kBuyHay});
    client.post(body);
    const Json second = client.post(body).json();
    EXPECT_EQ(saved().owned(kHayBale), 2);

    now += 30;
    const Json resent = client.post(body).json();
    EXPECT_EQ(saved().owned(kHayBale), 2);
    EXPECT_EQ(resent["response"].write(), second["response"].write());
    EXPECT_EQ(resent["metadata"]["server_time"].toInt64(), now);
}

// A client that sends the same bytes on several connections at once has not seen an answer to any of them, unlike the
// game, which repeats a request only once it has the first answer. Each copy but its last byte goes out first, so that
// all come whole at once; the first answer is held back a second, so that none comes after it has been sent however
// slowly this client runs (a copy that comes after that, within the second, is an honest repeat).
TEST_F(Gateway, CopiesSentAtOnceAreCarriedOutOnce) {
    logInAs("new", openTheHayBale);
    server.inject({.kind = Fault::Kind::Delay, .delay = 1s});
    const std::string body = client.signedBody({kBuyHay});
    const std::string request = fmt::format(
        "POST /gateway HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body);
    std::vector<int> sockets;
    for (int copy = 0; copy < 6; ++copy) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(server.port()))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(send(socket, request.data(), request.size() - 1, 0), std::ssize(request) - 1);
        sockets.push_back(socket);
    }
    std::this_thread::sleep_for(100ms);
    for (const int socket : sockets) send(socket, &request.back(), 1, 0);
    for (const int socket : sockets) {
        std::string reply(4096, '\0');
        EXPECT_THAT(
            std::string(reply.data(), std::max<ssize_t>(0, recv(socket, reply.data(), reply.size(), MSG_WAITALL))),
            testing::StartsWith("HTTP/1.1 200"));
        close(socket);
    }
    EXPECT_EQ(saved().owned(kHayBale), 1);
    EXPECT_EQ(server.commands("building/Buy").size(), 6u);
}

// Only the latest answers of a session are kept whole, and many in one second must not push out the newest.
TEST_F(Gateway, TheLatestAnswerIsKeptForItsResendAfterManyInOneSecond) {
    logInAs("new", openTheHayBale);
    std::string last;
    for (int i = 0; i < 20; ++i) client.post(last = client.signedBody({kBuyHay}));
    now += 30;
    client.post(last);
    EXPECT_EQ(saved().owned(kHayBale), 20);
}

// However many requests come between, and whether or not the server has been restarted since.
TEST_F(Gateway, NoRequestOfASessionIsCarriedOutTwice) {
    const support::TempFolder folder;
    ServerConfig onDisk = config();
    onDisk.dataDir = folder.path();
    std::vector<std::string> bodies;
    std::vector<std::string> answers;
    int authcode = 0;
    {
        GameServer first(onDisk);
        ASSERT_TRUE(first.start()) << first.error();
        WireClient player(first);
        player.logIn();
        first.editAccount(openTheHayBale);
        authcode = player.authcode;
        for (int i = 0; i < 20; ++i) {
            bodies.push_back(player.signedBody({kBuyHay}));
            answers.push_back(player.post(bodies.back()).json()["response"].write());
        }
    }
    GameServer second(onDisk);
    ASSERT_TRUE(second.start()) << second.error();
    now += 300;
    WireClient player(second);
    EXPECT_EQ(player.post(bodies.back()).json()["response"].write(), answers.back());
    for (const std::string& body : {bodies.front(), bodies[10]}) player.post(body);
    int owned = 0;
    second.editAccount([&owned](Account& account) { owned = account.owned(kHayBale); });
    EXPECT_EQ(owned, 20);

    // A new login ends the session: what it sent is refused now, and never carried out again.
    player.logIn();
    EXPECT_NE(player.authcode, authcode);
    EXPECT_EQ(player.post(bodies.front()).json()["errorCode"].toInt(), 1006);
}

TEST_F(Gateway, WhatIsRememberedIsBoundedAndALongSessionEnds) {
    ServerConfig bounded = config();
    bounded.requestsPerLogin = 30;
    GameServer server(bounded);
    server.setSampleAccount("veteran");
    ASSERT_TRUE(server.start()) << server.error();
    WireClient player(server);
    player.logIn();

    const auto rename = [&player](int name) {
        return player.signedBody({{"user/ChangeFarmName", {{"farmname", name}}}});
    };
    const auto farmName = [&server] {
        std::string name;
        server.editAccount([&name](Account& account) { name = account["player"]["displayname"].toText(); });
        return name;
    };
    std::vector<std::string> bodies;
    for (int name = 1; name <= 20; ++name) player.post(bodies.emplace_back(rename(name)));
    // The answer of an old one is forgotten, but not that it was carried out.
    now += 30;
    const Json forgotten = player.post(bodies.front()).json();
    EXPECT_EQ(forgotten["errorCode"].toInt(), 4) << forgotten.write();
    EXPECT_EQ(farmName(), "20");
    EXPECT_TRUE(player.post(bodies[15]).json()["response"].at(0)["status"].toBool());
    EXPECT_EQ(farmName(), "20");

    // Big answers push out the others sooner; the newest stays.
    server.editAccount([](Account& account) { account["player"]["displayname"] = std::string(500'000, 'x'); });
    const WireClient::Command visit = {"GetFriendInfo", {{"fgameuid", player.gameuid}}};
    const std::string heavy = player.signedBody({visit, visit, visit, visit, visit});
    player.post(heavy);
    const std::string heavier = player.signedBody({visit, visit, visit, visit, visit});
    const support::WireReply newest = player.post(heavier);
    now += 30;
    EXPECT_EQ(player.post(heavy).json()["errorCode"].toInt(), 4);
    EXPECT_EQ(player.post(heavier).json()["response"].write(), newest.json()["response"].write());

    // 30 requests in all.
    for (int name = 21; name <= 28; ++name) player.post(rename(name));
    EXPECT_EQ(player.call("user/ChangeFarmName", {{"farmname", 29}})["errorCode"].toInt(), 29);
    EXPECT_EQ(farmName(), "28");
    player.logIn();
    EXPECT_EQ(player.post(heavier).json()["errorCode"].toInt(), 1006);
    player.run("user/ChangeFarmName", {{"farmname", 32}});
    EXPECT_EQ(farmName(), "32");
}

// Requests wait for one another. One whose client has given up meanwhile is not carried out, so that a crowd of them
// cannot keep the server at answers that nobody hears while the game's login waits; the game's resend of it is
// carried out, once.
TEST_F(Gateway, ARequestWhoseClientHasGoneBeforeItsTurnIsNotCarriedOut) {
    logInAs("new", openTheHayBale);
    const std::string body = client.signedBody({kBuyHay});
    const int bales = saved().owned(kHayBale);
    const int port = server.port();
    server.editAccount([&](Account&) {  // which keeps the others waiting
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const std::string request =
            "POST /gateway HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: " +
            std::to_string(body.size()) + "\r\n\r\n" + body;
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(300ms);  // read whole, it waits for its turn
        close(socket);
    });
    std::this_thread::sleep_for(300ms);  // its turn
    EXPECT_EQ(saved().owned(kHayBale), bales);

    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_TRUE(client.post(body).json()["response"].at(0)["status"].toBool());
        EXPECT_EQ(saved().owned(kHayBale), bales + 1);
        now += 2;  // not the game's honest repeat of one second
    }
}

TEST_F(Gateway, AResendIsKnownWhileTheFirstCopyStillWaitsForItsReply) {
    logInAs("new", openTheHayBale);
    server.inject({.kind = Fault::Kind::Delay, .delay = 1h});
    const std::string body = client.signedBody({kBuyHay});
    EXPECT_EQ(client.post(body, "/gateway", 100).status, 0);
    while (server.commands("building/Buy").empty()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(client.post(body).status, 200);
    EXPECT_EQ(client.post(body).status, 200);
    EXPECT_EQ(saved().owned(kHayBale), 1);

    // A reply that was made after its client had given up did not reach it, even when the copy comes at once.
    server.inject({.kind = Fault::Kind::Delay, .delay = 300ms});
    const std::string late = client.signedBody({kBuyHay});
    EXPECT_EQ(client.post(late, "/gateway", 100).status, 0);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(client.post(late).status, 200);
    EXPECT_EQ(saved().owned(kHayBale), 2);
}

TEST_F(Gateway, FaultsStrikeAsAsked) {
    logInAs("new", openTheHayBale);
    struct Case {
        Fault::Kind kind;
        int status;
        std::string replyHolds;
        bool isCarriedOut;
    };
    const Case cases[] = {
        {Fault::Kind::LoseRequest, 0, "", false},
        {Fault::Kind::DropReply, 0, "", true},
        {Fault::Kind::CutReply, 0, "", true},
        {Fault::Kind::GarbleReply, 200, "<html>", true},
        {Fault::Kind::Refuse, 200, R"("gateway_url":"http://elsewhere")", false},
        {Fault::Kind::FailCommand, 200, R"([{"status":0,"errorCode":30)", false},
    };
    int dataid = 100;
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.kind));
        server.inject({.kind = each.kind, .command = "building/Buy", .errorCode = 30, .url = "http://elsewhere"});
        client.run("LoadUserData");
        const auto reply =
            client.post(client.signedBody({{"building/Buy", {{"itemid", kHayBale}, {"dataid", ++dataid}}}}));
        EXPECT_EQ(reply.status, each.status);
        EXPECT_THAT(reply.body, testing::HasSubstr(each.replyHolds));
        EXPECT_EQ(saved().object(dataid) != nullptr, each.isCarriedOut);
    }

    server.inject({.kind = Fault::Kind::BadVersion, .url = "http://update"});
    EXPECT_EQ(client.run("LoginNew").write(), R"({"error":"badversion","UpdateUrl":"http://update"})");
    EXPECT_EQ(server.commands("building/Buy").size(), std::size(cases));
}

TEST_F(Gateway, AnotherLoginEndsTheSessionAndAGameUidAloneOpensNoAccount) {
    EXPECT_EQ(logInAs("new")["login"]["isnew"].toInt(), 1);

    WireClient stranger(server, "device-2");
    stranger.logIn({{"gameuid", client.gameuid}});
    EXPECT_NE(stranger.gameuid, client.gameuid);
    client.run("LoadUserData");

    WireClient sameUser(server);
    EXPECT_EQ(sameUser.logIn()["login"]["isnew"].toInt(), 0);
    EXPECT_EQ(sameUser.gameuid, client.gameuid);
    EXPECT_EQ(client.call("LoadUserData")["errorCode"].toInt(), 1006);
}

TEST_F(Gateway, AccountsOutliveTheServerAndAPortIsNotShared) {
    const support::TempFolder folder;
    ServerConfig onDisk = config();
    onDisk.dataDir = folder.path() + "saves";
    {
        GameServer first(onDisk);
        ASSERT_TRUE(first.start()) << first.error();
        WireClient player(first);
        player.logIn();
        first.stop();
        EXPECT_EQ(player.post("").status, 0);
        ASSERT_TRUE(first.start()) << first.error();
        first.editAccount(openTheHayBale);
        player.run(kBuyHay.first, kBuyHay.second);

        ServerConfig samePort = config();
        samePort.port = first.port();
        EXPECT_FALSE(GameServer(samePort).start());
    }
    GameServer second(onDisk);
    ASSERT_TRUE(second.start()) << second.error();
    EXPECT_EQ(WireClient(second).logIn()["login"]["coin"].toInt(), 480);
}

}  // namespace
}  // namespace server
