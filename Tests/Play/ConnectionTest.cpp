/*
 * Sends the game's commands to a test server, or to small servers of its own, and checks what goes
 * over the wire and what the game makes of the answers. The fixture starts a farm and forgets the
 * traffic of that start, so the tests count only their own requests. Commands from command()
 * report into successes and errors, and settle lets the traffic and its callbacks finish before
 * anything is checked. Impostor, Parrot and Witness each listen on a free loopback port in a
 * thread of their own. They stand in where the scripted faults of the test server do not fit.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include "Controller/QVGameController.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Net/QVCustomerService.h"
#include "Net/QVHttpClient.h"
#include "Net/QVHttpRequest.h"
#include "Net/QVLogClient.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetController.h"
#include "Net/QVNetDefault.h"
#include "Support/Scenario.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Recharge/RechargeLayer.h"

namespace Tolvane {
namespace {

using namespace support;
using testing::ElementsAre;
using Fault = server::Fault;

// An https server on the loopback address whose certificate nobody has vouched for.
class Impostor {
public:
    Impostor() {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        // Valid from an hour ago until an hour from now, and made out to the right host, so that
        // neither date nor name is a reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
        // Issuer and subject are the same, which makes the certificate self-signed. The subject
        // must be filled in before it is copied, and the signature comes last because it covers
        // all the other fields.
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        // The server can be built only now that key and certificate exist, hence the optional.
        m_server.emplace(certificate.get(), key.get());
        m_server->Post(".*", [this](const httplib::Request&, httplib::Response&) { ++requests; });
        port = m_server->bind_to_any_port(kHost);
        // The loop below holds the constructor back until the server runs, so that a test finds it
        // listening and the destructor has something to stop.
        m_thread = std::jthread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return. The thread is declared after the server, so it is
    // destroyed, and thereby joined, while the server still exists.
    ~Impostor() { m_server->stop(); }

    static constexpr char kHost[] = "127.0.0.1";
    int port = 0;
    // Atomic, because the server's threads count and the test's thread reads.
    std::atomic<int> requests = 0;

private:
    std::optional<httplib::SSLServer> m_server;
    std::jthread m_thread;
};

// A gateway that gives every request the same answer.
class Parrot {
public:
    explicit Parrot(const std::string& answer) {
        m_server.Post(".*", [answer](const httplib::Request&, httplib::Response& response) {
            response.set_header("Connection", "close");
            response.set_content(answer, "application/json");
        });
        // Binding happens while the address is being put together, so url already holds the real
        // port when the thread begins to serve.
        url = fmt::format("http://127.0.0.1:{}/", m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~Parrot() { m_server.stop(); }

    std::string url;

private:
    httplib::Server m_server;
    std::jthread m_thread;
};

class Connection : public Scenario {
protected:
    // Starting a farm causes requests of its own. They are settled and then forgotten, or they
    // would turn up in the counts of every test.
    Connection() {
        game.start();
        game.settle();
        game.clearRecords();
    }

    // One that changes nothing.
    QVNetCommand* command() {
        // The outcome shows in the fixture: a success raises successes, a failure appends its code
        // to errors.
        return QVNetCommand::create("EnergyCmd")
            ->add("action", "refresh")
            ->onSuccess(owner.get(), [this] { ++successes; })
            ->onFail(owner.get(),
                     [this](Ref* result) { errors.push_back(static_cast<QVNetResult*>(result)->getErrorCode()); });
    }

    std::vector<std::size_t> commandsPerRequest() const {
        std::vector<std::size_t> counts;
        for (const server::RecordedRequest& request : game.server().requests()) {
            // Requests that carry no commands are left out, so the result describes only the
            // batches.
            if (!request.commands.empty()) counts.push_back(request.commands.size());
        }
        return counts;
    }

    // The target that commands and requests name for their callbacks, held for as long as the test
    // runs.
    RefPtr<Ref> owner = makeRef<Ref>();
    int successes = 0;
    std::vector<int> errors;
};

TEST_F(Connection, ARequestIsWrittenInItsOrderAndSignedOverItsSortedNamesAndValues) {
    const QVConfig& device = QVGlobalData::shared()->config;
    const QVPlayer& player = *activePlayer();
    QVNetCommand* turn =
        QVNetCommand::create("building/Rotate")->add("dataid", 7)->add("name", "\xc3\xa9/\xf0\x9f\x98\x80");
    const std::string body = turn->asJson();

    // The game's own four parameters come first, then the added ones in the order of the add
    // calls. Slashes are escaped, and characters beyond ASCII become UTF-16 units: U+1F600 less
    // 0x10000 is 0xF600, which splits into d83d and de00.
    const std::string params = fmt::format(R"({{"GameVersion":"{}","local":"{}","p_points":{},"p_coin":{},"dataid":7,)"
                                           R"("name":"\u00e9\/\ud83d\ude00"}})",
                                           device.versionName, device.locale, player.points, player.coin);
    const std::string gameuid = QVNetDefault::getStringValueForKey(QVNetDefault::kGameUid);
    const std::string uid = QVNetDefault::getStringValueForKey(QVNetDefault::kUid);
    const int authcode = QVNetDefault::getIntValueForKey(QVNetDefault::kAuthCode);
    const int time = CommUtil::getCurrentTime();
    const std::string common = fmt::format(
        R"("gameuid":"{}","uid":"{}","ChannelId":"{}","GameVersion":"{}","local":"{}","time":{},"authcode":{})",
        gameuid, uid, device.channelId, device.versionName, device.locale, time, authcode);
    const std::string unsignedPart = fmt::format(
        R"({{"data":[{{"commandName":"building\/Rotate","enqueueTime":0,"params":[{}]}}],{})", params, common);
    // Asserted, because the last check cuts the body at this length.
    ASSERT_EQ(body.substr(0, unsignedPart.size()), unsignedPart);

    // Names and values follow each other without separators, sorted at every level by byte, so
    // capitals come first and p_coin stands before p_points, unlike in the body. List entries go
    // by their index, as in data0 and params0. The text is signed raw: the slash and the two
    // characters appear here without escapes.
    const std::string kv = fmt::format(
        "ChannelId{}GameVersion{}authcode{}data0commandNamebuilding/RotateenqueueTime0params0"
        "GameVersion{}dataid7local{}name\xc3\xa9/\xf0\x9f\x98\x80p_coin{}p_points{}gameuid{}local{}time{}uid{}",
        device.channelId, device.versionName, authcode, device.versionName, device.locale, player.coin, player.points,
        gameuid, device.locale, time, uid);
    // The signing text goes in front of the names and values, and the digest is written in capital
    // hex digits.
    std::string authkey = CommUtil::getMd5Digest(QVStaticData::shared()->stringFromKey("request_signing_text") + kv);
    for (char& digit : authkey) digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    EXPECT_EQ(body.substr(unsignedPart.size()), R"(,"authkey":")" + authkey + R"("})");
}

TEST_F(Connection, WhatWaitsGoesOutInBatchesAndAtOnceInTheBackground) {
    for (int count = 0; count < 8; ++count) command()->send();
    // Only the first command leaves at once; the other seven wait for its reply. Then five go
    // together, the most that a batch takes here, and two remain: 1 + 5 + 2 = 8.
    EXPECT_EQ(QVHttpClient::getInstance()->getRequestQueueSize(), 1);
    game.settle();
    EXPECT_THAT(commandsPerRequest(), ElementsAre(1, 5, 2));
    EXPECT_EQ(successes, 8);

    for (int count = 0; count < 13; ++count) command()->send();
    QVGameController::shared()->runEnterBackGround();
    // Going to the background does not wait for the reply. The first request is joined by the
    // other twelve commands in batches of 5, 5 and 2, which makes four requests.
    EXPECT_EQ(QVHttpClient::getInstance()->getRequestQueueSize(), 4);
}

TEST_F(Connection, AnUnreachableServerIsTriedFourTimesThenTheFarmReloads) {
    game.server().stop();
    // Held here, so that the send count can still be read after the game is done with the command.
    const RefPtr<QVNetCommand> lost = command();
    lost->send();
    game.settle();
    // The first attempt and three more. The failure callback stays silent, since the dialog offers
    // a reload instead.
    EXPECT_EQ(lost->getSendCount(), 4);
    EXPECT_TRUE(errors.empty());
    game.screenshot("server-error");

    // The server must be back before the button is pressed, or the login would fail as well.
    game.server().start();
    game.pressText("refresh_game");
    game.waitForFarm();
    EXPECT_EQ(game.sent("LoginNew").size(), 1u);
}

TEST_F(Connection, ABadReplyFailsTheCommandAndItsDialogLogsInAgain) {
    // An answer that arrives whole but unreadable is an invalid reply, while a cut one or an HTTP
    // error counts as a failed transport. Where the server itself refuses the request or fails the
    // command, its own code, 7 or 12, reaches the callback unchanged.
    const std::pair<Fault, int> cases[] = {
        {{.kind = Fault::Kind::GarbleReply}, kNetInvalidReply},
        {{.kind = Fault::Kind::CutReply}, kNetTransportFailed},
        {{.kind = Fault::Kind::HttpError, .errorCode = 500}, kNetTransportFailed},
        {{.kind = Fault::Kind::Refuse, .errorCode = 7}, 7},
        {{.kind = Fault::Kind::FailCommand, .command = "EnergyCmd", .errorCode = 12}, 12},
    };
    for (const auto& [fault, code] : cases) {
        game.clearRecords();
        game.server().inject(fault);
        command()->send();
        game.settle();
        // The exchange empties errors for the next case, just as clearRecords starts its login
        // count from zero.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(code));
        game.pressText("ok");
        game.waitForFarm();
        EXPECT_EQ(game.sent("LoginNew").size(), 1u);
    }
}

TEST_F(Connection, AReplyThatWaitedInTheBackgroundDoesNotSetTheClock) {
    command()->send();
    game.enterBackground();
    // The reply belongs to the time before the pause. Taken for the present, it would put the
    // clock two hours back.
    game.skip(2h);
    game.enterForeground();
    EXPECT_EQ(successes, 1);
    EXPECT_NEAR(CommUtil::getCurrentTime(), game.now(), 1);
}

TEST_F(Connection, AReplyWithoutAFarmOffersALoginInsteadOfLoadingForEver) {
    QVGameController* controller = QVGameController::shared();
    QVNetController* net = QVNetController::shared();
    // The status reports success, but the data is a plain string where a farm is expected.
    const Parrot parrot(R"({"response":[{"status":1,"data":"oops"}]})");
    const std::function<void()> loads[] = {[=] { controller->goHome(); },
                                           [=] { controller->visitNeighbor(kNpcGameUid, "", false); },
                                           [=] { controller->relogin(true); }};
    for (const auto& load : loads) {
        net->setUrlPath(parrot.url);
        load();
        game.settle();
        ASSERT_TRUE(game.showsText("server_error"));
        // The real gateway has to be back before the button is pressed, because the login that it
        // starts would otherwise meet the parrot again.
        net->setupGateway();
        game.press("okBtn");
        EXPECT_FALSE(activePlayer()->entities.empty());
        game.closePopups();
    }
}

TEST_F(Connection, TheErrorDialogOutlastsWhateverOpensNext) {
    game.server().inject({.kind = Fault::Kind::Refuse, .errorCode = kNetSessionExpired});
    command()->send();
    game.settle();
    // Two more dialogs open after the error dialog. Its button must still be there to press, and
    // the recharge dialog must survive the login.
    RechargeLayer::showCash();
    QVConfirmLayer::ask({.info = "Sell the cow?"});
    game.settle();
    game.pressText("refresh_game");
    EXPECT_EQ(game.sent("LoginNew").size(), 1u);
    EXPECT_TRUE(game.popup<RechargeLayer>());
}

TEST_F(Connection, APurchaseThatTimesOutIsSentAgainAndPaidOnce) {
    constexpr int kMaterial = 100004;
    const int before = game.stock(kMaterial);
    // One second against a delay of one minute makes the first attempt time out. The usual 30
    // seconds return as soon as the purchase is handed over.
    QVHttpClient::getInstance()->setTimeouts(1, 1);
    game.server().inject({.kind = Fault::Kind::Delay, .delay = 1min});
    QVNetCommand::create("BuyItemCommand")->add("itemId", kMaterial)->add("itemAccount", 1)->send();
    QVHttpClient::getInstance()->setTimeouts(30, 30);
    game.settle();
    EXPECT_EQ(game.sent("BuyItemCommand").size(), 2u);
    EXPECT_FALSE(game.popup());
    game.restart();
    // After the restart the stock comes from the server, so this is what was really credited. Both
    // copies arrived there; paying for each would give before + 2.
    EXPECT_EQ(game.stock(kMaterial), before + 1);
}

TEST_F(Connection, AServerWithAWrongCertificateIsToldNothing) {
    Impostor impostor;
    QVNetController::shared()->setUrlPath(fmt::format("https://{}:{}/gateway", Impostor::kHost, impostor.port));
    command()->send();
    game.settle();
    // Unlike an unreachable server, which reports no code to the command, a refused certificate
    // fails it.
    EXPECT_THAT(errors, ElementsAre(kNetTransportFailed));
    EXPECT_EQ(impostor.requests, 0);

    httplib::SSLClient credulous(Impostor::kHost, impostor.port);
    credulous.enable_server_certificate_verification(false);
    // Post returns only with the answer, which follows the handler, so the counter can be read
    // right away.
    credulous.Post("/gateway", "{}", "text/plain");
    EXPECT_EQ(impostor.requests, 1) << "but for its certificate, the server works";
}

TEST_F(Connection, AReloginFromACallbackDoesNotWaitBehindTheOldSession) {
    command()->onSuccess(owner.get(), [] { QVGameController::shared()->relogin(true); })->send();
    command()->send();
    game.settle();
    game.waitForFarm();
    EXPECT_EQ(game.sent("LoginNew").size(), 1u);
    // The callback set above replaces the fixture's counter for the first command, and the second
    // belongs to the session that the relogin ended, so neither is counted.
    EXPECT_EQ(successes, 0);
}

TEST_F(Connection, TheServerMayNameAnotherGatewayButOnlyOnTheWeb) {
    const std::string primary = QVNetController::shared()->getUrlPath();
    const std::string backup = QVStaticData::shared()->stringFromKey("gateway_backup");
    // Each pair holds the address that the server names and the one in use after a restart. An
    // address that is not on the web leads to the backup, and the last case shows that the way
    // back to the primary is open.
    const std::pair<std::string, std::string> cases[] = {
        {primary + "?other", primary + "?other"},
        {"file:///etc/passwd", backup},
        {primary, primary},
    };
    for (const auto& [named, used] : cases) {
        game.server().inject({.kind = Fault::Kind::Refuse, .errorCode = kNetChangeGateway, .url = named});
        command()->send();
        game.settle();
        // The fault hits one request only, so the command is sent again and succeeds without the
        // player noticing.
        EXPECT_EQ(std::exchange(successes, 0), 1);
        game.restart();
        EXPECT_EQ(QVNetController::shared()->getUrlPath(), used);
    }
}

// The longest description that the help dialog takes, in Thai, is 9 KB in the address. The player's own tickets count
// against the player's allowance of ten a day.
TEST_F(Connection, ATicketIsEncodedAndItsSenderLearnsWhatBecameOfIt) {
    std::vector<int> outcomes;
    const auto sendTicket = [&](const std::string& description) {
        Callback* done =
            Callback::create([&](Ref* status) { outcomes.push_back(static_cast<Integer*>(status)->value()); });
        QVCustomerService::create()->newTicket({"Help", description, "a@b.example", "1"}, done);
        // Settling after each ticket keeps the outcomes in the order of sending.
        game.settle();
    };
    sendTicket("cows & hens");
    // A bare ampersand would end the parameter, so it travels as %26 and a space as %20.
    EXPECT_THAT(game.server().requests().back().path, testing::HasSubstr("&description=cows%20%26%20hens&email="));
    std::string thai;
    // Each letter takes three bytes in UTF-8 and each byte three characters when encoded, so 1000
    // letters become 9000 characters.
    for (int letter = 0; letter < 1000; ++letter) thai += "\u0e01";
    sendTicket(thai);
    // Nine more after the first two make eleven: ten are accepted with 200 and the last gets 429.
    // The ticket sent to the stopped server ends with -1.
    for (int more = 2; more <= 10; ++more) sendTicket("again");
    game.server().stop();
    sendTicket("nobody listens");
    EXPECT_THAT(outcomes, ElementsAre(200, 200, 200, 200, 200, 200, 200, 200, 200, 200, 429, -1));
}

// A gateway that notes the port and the encodings of every request, and holds the first one back a little.
class Witness {
public:
    Witness() {
        const auto note = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            // Only the first request finds the list empty. It sleeps with the lock held, which
            // leaves the test time to change the client's flag while the others wait.
            if (ports.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ports.push_back(request.remote_port);
            encodings.push_back(request.get_header_value("Accept-Encoding"));
            response.set_content("{}", "application/json");
        };
        m_server.Post(".*", note);
        m_server.Get(".*", note);
        url = fmt::format("http://127.0.0.1:{}/", m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~Witness() { m_server.stop(); }

    // What the server's threads noted, read under their lock: a reply on a socket orders nothing between threads.
    struct Seen {
        std::vector<int> ports;
        std::vector<std::string> encodings;
    };
    Seen seen() const {
        const std::lock_guard lock(m_mutex);
        return {ports, encodings};
    }

    std::string url;

private:
    std::vector<int> ports;
    std::vector<std::string> encodings;
    mutable std::mutex m_mutex;
    httplib::Server m_server;
    // Declared last, so that it is joined before the server, the mutex and the lists that its
    // handlers use are gone.
    std::jthread m_thread;
};

TEST_F(Connection, AFreshConnectionIsTakenAlsoByTheRequestsAlreadyWaiting) {
    Witness witness;
    QVHttpClient* client = QVHttpClient::getInstance();
    int answers = 0;
    const auto send = [&](HttpRequest::Method method) {
        auto request = makeRef<QVHttpRequest>();
        request->method = method;
        request->url = witness.url;
        request->body = "a=1";
        // The counter is captured by reference, so the test must not end before all four answers
        // are in.
        request->setCallback(owner.get(), [&](HttpResponse*) { ++answers; });
        client->send(request.get());
    };
    send(HttpRequest::Method::Post);
    send(HttpRequest::Method::Post);
    send(HttpRequest::Method::Post);
    send(HttpRequest::Method::Get);
    // 100 ms falls inside the 300 ms for which the witness holds the first request, so the flag
    // changes while three are still queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the first is under way
    client->setUsePersistConnection(false);
    // This waits for the network only. The callbacks run in the game's steps, so the loop below
    // keeps stepping until they have.
    client->waitUntilIdle();
    while (answers < 4) game.step();

    const Witness::Seen seen = witness.seen();
    ASSERT_EQ(seen.ports.size(), 4u);
    // A new connection shows as a new remote port. The indices rely on the requests arriving in
    // the order sent: three POSTs, then the GET.
    EXPECT_NE(seen.ports[1], seen.ports[0]) << "the second was waiting when the flag changed";
    EXPECT_NE(seen.ports[2], seen.ports[1]);
    EXPECT_FALSE(seen.encodings[0].empty()) << "a POST accepts compressed answers";
    EXPECT_TRUE(seen.encodings[3].empty()) << "a GET asks for none";
}

TEST_F(Connection, TheLogClientSendsWithoutAFrame) {
    const std::string url = game.server().baseUrl() + "/stat/action?act=quiet";
    QVLogClient::getInstance()->send(HttpRequest::create(HttpRequest::Method::Post, url));
    // No step of the game is taken here; waiting for the client alone must be enough for the
    // request to arrive.
    QVLogClient::getInstance()->waitUntilIdle();
    EXPECT_EQ(game.server().requests().back().path, "/stat/action?act=quiet");
}

}  // namespace
}  // namespace Tolvane
