/*
 * Wraps a code and its payload for a command's callbacks, and finds the server's answer one level
 * down, under the payload's "data", even when there is no payload.
 */
#include "Net/QVNetResult.h"

namespace Tolvane {

QVNetResult* QVNetResult::create(int errorCode, Ref* data) {
    QVNetResult* result = make<QVNetResult>();
    result->setErrorCode(errorCode);
    result->setData(data);
    return result;
}

QVNetResult* QVNetResult::create(const Dictionary& reply) {
    return create(reply.intValue("errorCode"), reply.object("errorMsg"));
}

Dictionary* QVNetResult::getResultData() const {
    return Dictionary::orEmpty(m_data).dictionary("data");
}

}  // namespace Tolvane
