#pragma once

#include "Json/JsonNode.h"
#include "Net/QVNetResult.h"

namespace Tolvane {

// One named request to the game server:
//     QVNetCommand::create("building/Rotate")->add("dataid", id)->onSuccess(this, &Barn::onTurned)->send();
// A callback takes a QVNetResult* or nothing, runs at most once, and holds its target until the command is done.
// A failure also shows the server-error dialog. A success without "data" calls nobody.
class QVNetCommand : public Ref {
public:
    static QVNetCommand* create(std::string command = {});
    QVNetCommand();
    ~QVNetCommand() override;

    virtual std::string getCommand() const { return m_command; }
    void setCommand(std::string command) { m_command = std::move(command); }
    virtual bool isBatchCommand() const { return false; }

    // Parameters travel in the order of adding; a key that is added twice is written twice.
    QVNetCommand* add(std::string_view key, int value);
    QVNetCommand* add(std::string_view key, long value);
    QVNetCommand* add(std::string_view key, float value);
    QVNetCommand* add(std::string_view key, bool value);
    QVNetCommand* add(std::string_view key, std::string_view text);
    QVNetCommand* add(std::string_view key, const char* text);
    // A String, an Integer, or a Dictionary or Array of such; anything else is left out.
    QVNetCommand* add(std::string_view key, const Ref* object);

    // Callbacks
    template <class T, class Function>
    QVNetCommand* onSuccess(T* target, Function function) {
        setSuccessCallback(Callback::create(target, function));
        return this;
    }
    template <class T, class Function>
    QVNetCommand* onFail(T* target, Function function) {
        setFailCallback(Callback::create(target, function));
        return this;
    }
    Callback* getSuccessCallback() const { return m_successCallback; }
    void setSuccessCallback(Callback* callback) { m_successCallback = callback; }
    Callback* getFailCallback() const { return m_failCallback; }
    void setFailCallback(Callback* callback) { m_failCallback = callback; }

    // Goes out at once, or with the next batch while another request is under way.
    void send() { doSend(); }

    // Resending
    bool isNeedResend(bool forced) const { return (forced || m_canResend) && m_sendCount <= m_maxResendCount; }
    bool getCanResend() const { return m_canResend; }
    void setCanResend(bool canResend) { m_canResend = canResend; }
    int getSendCount() const { return m_sendCount; }
    void setSendCount(int count) { m_sendCount = count; }
    int incrementSendCount(int by) { return m_sendCount += by; }
    int getMaxResendCount() const { return m_maxResendCount; }
    void setMaxResendCount(int count) { m_maxResendCount = count; }
    int incrementMaxResendCount(int by) { return m_maxResendCount += by; }
    bool getPreferBatch() const { return m_preferBatch; }
    void setPreferBatch(bool prefer) { m_preferBatch = prefer; }

    // What the network controller notes about the last transmission. Times are the device's.
    int getEnqueueTime() const { return m_enqueueTime; }
    const std::string& getTag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    int getTimeSended() const { return m_timeSended; }
    void setTimeSended(int seconds) { m_timeSended = seconds; }
    int getTimeStamp() const { return m_timeStamp; }
    void setTimeStamp(int milliseconds) { m_timeStamp = milliseconds; }
    int getErrCode() const { return m_errCode; }
    void setErrCode(int code) { m_errCode = code; }
    const std::string& getCmdMsg() const { return m_cmdMsg; }
    void setCmdMsg(std::string body) { m_cmdMsg = std::move(body); }

    // The request. It is built and signed once, so a resend is the same bytes.
    const JsonNode& toJson();
    std::string asJson();
    // This command's entry of a request's "data".
    JsonNode getJsonNode() const;

    // The reply: a whole one, or this command's entry of its "response".
    virtual void doHandleRecieve(const Dictionary& reply);
    void handlerResponse(const Dictionary* entry);
    void callSuccess(QVNetResult* result);
    void callFail(QVNetResult* result);

    // The dialog of a failed command, whose OK logs in again.
    static void showSeverErrPopup();

protected:
    virtual JsonNode makeEntries() const;
    static void handlerResponceMetadata(const Dictionary& reply);
    // The failure that a reply without "response" stands for.
    static QVNetResult* failureOf(const Dictionary& reply);

private:
    void doSend();
    QVNetCommand* addParameter(std::string_view key, JsonNode value);
    bool reportsItsOwnFailure() const;
    static void severCallBack();

    std::string m_command;
    JsonNode m_parameters = JsonNode::object();
    JsonNode m_request;
    RefPtr<Callback> m_successCallback;
    RefPtr<Callback> m_failCallback;

    bool m_canResend = false;
    bool m_preferBatch = false;
    int m_sendCount = 0;
    int m_maxResendCount = 3;
    int m_enqueueTime = 0;
    int m_timeSended = 0;
    int m_timeStamp = 0;
    int m_errCode = 0;
    std::string m_tag;
    std::string m_cmdMsg;
};

}  // namespace Tolvane
