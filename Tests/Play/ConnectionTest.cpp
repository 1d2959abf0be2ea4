#include "Controller/QVGameController.h"
#include "Net/QVCustomerService.h"
#include "Net/QVHttpClient.h"
#include "Net/QVLogClient.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetController.h"
#include "Support/Scenario.h"
#include "Util/QVStaticData.h"

namespace Tolvane {
namespace {

using namespace support;
using testing::ElementsAre;
using Fault = server::Fault;

class Connection : public Scenario {
protected:
    Connection() {
        game.start();
        game.settle();
        game.clearRecords();
    }

    // One that changes nothing.
    QVNetCommand* command() {
        return QVNetCommand::create("EnergyCmd")
            ->add("action", "refresh")
            ->onSuccess(owner.get(), [this] { ++successes; })
            ->onFail(owner.get(),
                     [this](Ref* result) { errors.push_back(static_cast<QVNetResult*>(result)->getErrorCode()); });
    }

    std::vector<std::size_t> commandsPerRequest() const {
        std::vector<std::size_t> counts;
        for (const server::RecordedRequest& request : game.server().requests()) {
            if (!request.commands.empty()) counts.push_back(request.commands.size());
        }
        return counts;
    }

    RefPtr<Ref> owner = makeRef<Ref>();
    int successes = 0;
    std::vector<int> errors;
};

TEST_F(Connection, WhatWaitsGoesOutInBatchesAndAtOnceInTheBackground) {
    for (int count = 0; count < 8; ++count) command()->send();
    EXPECT_EQ(QVHttpClient::getInstance()->getRequestQueueSize(), 1);
    game.settle();
    EXPECT_THAT(commandsPerRequest(), ElementsAre(1, 5, 2));
    EXPECT_EQ(successes, 8);

    for (int count = 0; count < 13; ++count) command()->send();
    QVGameController::shared()->runEnterBackGround();
    EXPECT_EQ(QVHttpClient::getInstance()->getRequestQueueSize(), 4);
}

TEST_F(Connection, AnUnreachableServerIsTriedFourTimesThenTheFarmReloads) {
    game.server().stop();
    const RefPtr<QVNetCommand> lost = command();
    lost->send();
    game.settle();
    EXPECT_EQ(lost->getSendCount(), 4);
    EXPECT_TRUE(errors.empty());
    game.screenshot("server-error");

    game.server().start();
    game.pressText("refresh_game");
    game.waitForFarm();
    EXPECT_EQ(game.sent("LoadWorld").size(), 1u);
}

TEST_F(Connection, ABadReplyFailsTheCommandAndItsDialogLogsInAgain) {
    const std::pair<Fault, int> cases[] = {
        {{.kind = Fault::Kind::GarbleReply}, kNetInvalidReply},
        {{.kind = Fault::Kind::CutReply}, kNetTransportFailed},
        {{.kind = Fault::Kind::Refuse, .errorCode = 7}, 7},
        {{.kind = Fault::Kind::FailCommand, .command = "EnergyCmd", .errorCode = 12}, 12},
    };
    for (const auto& [fault, code] : cases) {
        game.clearRecords();
        game.server().inject(fault);
        command()->send();
        game.settle();
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(code));
        game.pressText("ok");
        game.waitForFarm();
        EXPECT_EQ(game.sent("LoginNew").size(), 1u);
    }
}

TEST_F(Connection, AReloginFromACallbackDoesNotWaitBehindTheOldSession) {
    command()->onSuccess(owner.get(), [] { QVGameController::shared()->relogin(true); })->send();
    command()->send();
    game.settle();
    game.waitForFarm();
    EXPECT_EQ(game.sent("LoginNew").size(), 1u);
    EXPECT_EQ(successes, 0);
}

TEST_F(Connection, TheServerMayNameAnotherGatewayButOnlyOnTheWeb) {
    const std::string primary = QVNetController::shared()->getUrlPath();
    const std::string backup = QVStaticData::shared()->stringFromKey("gateway_backup");
    const std::pair<std::string, std::string> cases[] = {
        {primary + "?other", primary + "?other"},
        {"file:///etc/passwd", backup},
        {primary, primary},
    };
    for (const auto& [named, used] : cases) {
        game.server().inject({.kind = Fault::Kind::Refuse, .errorCode = kNetChangeGateway, .url = named});
        command()->send();
        game.settle();
        EXPECT_EQ(std::exchange(successes, 0), 1);
        game.restart();
        EXPECT_EQ(QVNetController::shared()->getUrlPath(), used);
    }
}

TEST_F(Connection, ATicketIsEncodedAndItsSenderLearnsWhetherItArrived) {
    std::vector<bool> outcomes;
    const auto sendTicket = [&] {
        Callback* done =
            Callback::create([&](Ref* taken) { outcomes.push_back(static_cast<Boolean*>(taken)->value()); });
        QVCustomerService::create()->newTicket({"Help", "cows & hens", "a@b.example", "1"}, done);
        game.settle();
    };
    sendTicket();
    EXPECT_THAT(game.server().requests().back().path, testing::HasSubstr("&description=cows%20%26%20hens&email="));
    game.server().stop();
    sendTicket();
    EXPECT_THAT(outcomes, ElementsAre(true, false));
}

TEST_F(Connection, TheLogClientSendsWithoutAFrame) {
    const std::string url = game.server().baseUrl() + "/stat/action?act=quiet";
    QVLogClient::getInstance()->send(HttpRequest::create(HttpRequest::Method::Post, url));
    QVLogClient::getInstance()->waitUntilIdle();
    EXPECT_EQ(game.server().requests().back().path, "/stat/action?act=quiet");
}

}  // namespace
}  // namespace Tolvane
