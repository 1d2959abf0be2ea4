#pragma once

#include "Net/QVNetResult.h"

namespace engine {
class HttpResponse;
}

namespace Tolvane {

class QVNetCommand;

// The one gate between commands and the transport. It keeps one request in flight and batches what waits behind
// it, resends after connection failures, and deals with the errors that concern the whole session.
class QVNetController : public Shared<QVNetController> {
public:
    static void purgeShared() { purge(); }
    QVNetController();
    ~QVNetController() override;
    bool init() override;

    // Sending
    void send(QVNetCommand* command);
    // Sends everything that waits, without waiting for answers.
    void sendAllRequest();
    void clearSendQueue();
    int getQueueSize() const;
    // True when nothing waits and nothing is under way.
    bool requestQueueIsEmpty() const;

    // Set by a failed command: the next send() first drops what waits, which was built on a refused state.
    bool getClearSendQueue() const { return m_clearSendQueue; }
    void setClearSendQueue(bool clear) { m_clearSendQueue = clear; }
    // Holds the queue back until the next answer.
    bool getReloginInProgress() const { return m_reloginInProgress; }
    void setReloginInProgress(bool inProgress) { m_reloginInProgress = inProgress; }

    // The gateway
    const std::string& getUrlPath() const { return m_urlPath; }
    void setUrlPath(std::string url) { m_urlPath = std::move(url); }
    void setupGateway();
    void useBackupUrl();

    // Without a network, shows a dialog and answers false.
    bool checkNetworkStatus();
    // True for the codes that end the session, whose authcode is then forgotten.
    static bool isForceReloginError(int errorCode);

private:
    using Action = void (QVNetController::*)();

    void doSend(QVNetCommand* command);
    void setCmdSendInfo(QVNetCommand* command);
    void sendRequest(QVNetCommand* command);
    void doSendBatch();
    void sendBatchRequest();
    bool resendRequest(QVNetCommand* command, bool forced, bool always);

    void onHttpRequestCompleted(HttpResponse* response);
    void processSucceed(QVNetCommand* command, const HttpResponse& response);
    void processFailed(QVNetCommand* command, const HttpResponse& response);
    void handleRecieve(QVNetCommand* command, const Dictionary& reply);
    void handleChangeGateway(QVNetCommand* command, const Dictionary& reply);
    void onResendFail(QVNetCommand* command);

    void showServerErrorPopup(std::string_view infoKey, std::string_view okKey, Action onOk);
    void onReloadGameCallback();
    void onReloginGameCallback();
    void runInBackground() { sendAllRequest(); }
    void onGameLoadedNotify();

    std::vector<RefPtr<QVNetCommand>> m_sendQueue;
    std::string m_urlPath;
    int m_sequenceNumber = 0;
    bool m_gameLoaded = false;
    bool m_firstSend = true;
    bool m_clearSendQueue = false;
    bool m_reloginInProgress = false;
};

}  // namespace Tolvane
