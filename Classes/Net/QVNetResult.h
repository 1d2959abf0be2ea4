#pragma once

#include "Prelude.h"

namespace Tolvane {

// How a command ended. Positive codes are the server's, and there are more than those named here.
enum QV_NET_ERROR : int {
    kNetInvalidReply = -2,
    kNetTransportFailed = -1,
    kNetSuccess = 0,
    kNetSessionExpired = 29,
    kNetChangeGateway = 30,
    kNetMaintenance = 31,
    kNetLoggedInElsewhere = 1006,
};

// What a command's callbacks receive.
class QVNetResult : public Ref {
public:
    static QVNetResult* create(int errorCode, Ref* data);
    // A failure with the reply's "errorCode" and "errorMsg".
    static QVNetResult* create(const Dictionary& reply);

    QV_NET_ERROR getErrorCode() const { return m_errorCode; }
    void setErrorCode(int errorCode) { m_errorCode = static_cast<QV_NET_ERROR>(errorCode); }
    // After a success a dictionary with "data"; after a failure the message, if there is one.
    Ref* getData() const { return m_data; }
    void setData(Ref* data) { m_data = data; }

    // What the server answered to the command; none unless that is a dictionary.
    Dictionary* getResultData() const;
    // The same, with an empty dictionary in place of none: result->reply().intValue("dataid").
    const Dictionary& reply() const { return Dictionary::orEmpty(getResultData()); }

private:
    QV_NET_ERROR m_errorCode = kNetSuccess;
    RefPtr<Ref> m_data;
};

}  // namespace Tolvane
