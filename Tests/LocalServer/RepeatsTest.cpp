// What a client that is not the game sends twice over: the same claim again, requests of one claim at once on many
// connections, or one request behind another on one connection.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "Account.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using Repeats = support::WireTest;

constexpr int kWheat = 320001;
constexpr int kRipeField = 3;  // of wheat, on the "grown" farm
constexpr int kAtOnce = 6;

// Each body on a connection of its own, all at once; gives the entries of the first command of each answer that came.
std::vector<Json> sendAtOnce(const support::WireClient& client, const std::vector<std::string>& bodies) {
    std::vector<Json> entries(bodies.size());
    std::vector<std::thread> senders;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        senders.emplace_back([&, index] { entries[index] = client.post(bodies[index]).json()["response"].at(0); });
    }
    for (std::thread& sender : senders) sender.join();
    return entries;
}

int succeeded(const std::vector<Json>& entries) {
    return static_cast<int>(std::ranges::count_if(entries, [](const Json& entry) { return entry["status"].toBool(); }));
}

// A claim pays once, whether it comes again later or many times at once: a gift code, a letter's cards, a box.
TEST_F(Repeats, AClaimPaysOnceHoweverOftenItIsSent) {
    logInAs("veteran", [](Account& account) {
        account["thanks"]["letters"] = Json::array({4001, 4002, 4003});
        account["thanks"]["box"] = Json{{std::to_string(kCash), 10}};
    });
    struct Claim {
        support::WireClient::Command command;
        int itemId;
        int paid;
    };
    const Claim claims[] = {
        {{"reward/GetCDKeyRewardCmd", {{"reward_key", "HAPPYFARMER"}}}, kCoins, 200},
        {{"ThanksLetterCmd", {{"action", "collectCard"}}}, kGiftCards, 3},
        {{"ThanksLetterCmd", {{"action", "getGift"}}}, kCash, 10},
    };
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.command.first);
        const int before = saved().count(claim.itemId);
        std::vector<std::string> bodies;
        for (int copy = 0; copy < kAtOnce; ++copy) bodies.push_back(client.signedBody({claim.command}));
        sendAtOnce(client, bodies);
        client.call(claim.command.first, claim.command.second);
        EXPECT_EQ(saved().count(claim.itemId) - before, claim.paid);
    }
}

// Steals of one ripe field, sent at once: the field is stolen from once, for one point of energy.
TEST_F(Repeats, StealsSentAtOnceTakeOneCrop) {
    logInAs("grown");
    support::WireClient visitor(server, "device-2");
    visitor.logIn();
    server.editAccount(
        [&](Account& account) {
            account.set(kEnergy, 10);
            account.setLevel(10);
            account["friends"]["lifefriendlist"].push(client.gameuid);
        },
        visitor.gameuid);
    const int wheat = saved(visitor.gameuid).count(kWheat);
    std::vector<std::string> bodies;
    for (int copy = 0; copy < kAtOnce; ++copy) {
        bodies.push_back(
            visitor.signedBody({{"building/FarmlandFriendHarvest",
                                 {{"friendGameUid", client.gameuid}, {"dataid", kRipeField}, {"itemid", kWheat}}}}));
    }
    EXPECT_EQ(succeeded(sendAtOnce(visitor, bodies)), 1);
    EXPECT_EQ(saved(visitor.gameuid).count(kEnergy), 9);
    EXPECT_GT(saved(visitor.gameuid).count(kWheat), wheat);
}

// A connection carries one request: one sent behind it on the same connection gets no answer, and so is not carried
// out, whatever it says.
TEST_F(Repeats, ARequestPipelinedBehindAnotherIsNotCarriedOut) {
    logInAs("veteran");
    const int coins = saved().count(kCoins);
    std::string bytes;
    for (const char* code : {"WELCOMEFARM", "HAPPYFARMER"}) {
        const std::string body = client.signedBody({{"reward/GetCDKeyRewardCmd", {{"reward_key", code}}}});
        bytes += fmt::format("POST /gateway HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    }
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(server.port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    std::string replies;
    char chunk[4096];
    for (pollfd wait = {.fd = socket, .events = POLLIN}; poll(&wait, 1, 5000) == 1;) {
        const ssize_t count = recv(socket, chunk, sizeof chunk, 0);
        if (count <= 0) break;
        replies.append(chunk, static_cast<std::size_t>(count));
    }
    close(socket);
    EXPECT_THAT(replies, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(replies.find("HTTP/1.1", 1), std::string::npos) << replies;
    EXPECT_EQ(saved().count(kCoins) - coins, 500) << "the first code alone";
}

}  // namespace
}  // namespace server
