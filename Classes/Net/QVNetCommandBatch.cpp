/*
 * Packs several commands into one request and shares out the reply by position: entry 0 goes to
 * the first command, entry 1 to the second. The order of the commands must therefore stay the same
 * from sending to reply. The base class still builds and signs the request; only the entries come
 * from here.
 */
#include "Net/QVNetCommandBatch.h"

#include "Net/Commands.h"
#include "Util/QVGlobalData.h"

namespace Tolvane {

QVNetCommandBatch* QVNetCommandBatch::create() {
    QVNetCommandBatch* batch = make<QVNetCommandBatch>();
    batch->setCommand(Command::kBatch);
    return batch;
}

bool QVNetCommandBatch::addCommand(QVNetCommand* command) {
    if (!command) return false;
    if (const auto* batch = dynamic_cast<QVNetCommandBatch*>(command)) {
        // Copied one by one, so batches do not nest and one reply entry still belongs to one
        // command.
        m_commands.insert(m_commands.end(), batch->m_commands.begin(), batch->m_commands.end());
    } else {
        m_commands.emplace_back(command);
    }
    return true;
}

bool QVNetCommandBatch::isBatchFull() const {
    // The limit is read at each call, since a reply's metadata can change it. addCommand() does
    // not check it; the caller does.
    return batchSize() >= QVGlobalData::shared()->config.maxBatchCommands;
}

std::string QVNetCommandBatch::getCommand() const {
    std::string names;
    for (const QVNetCommand* command : m_commands) names += (names.empty() ? "" : ",") + command->getCommand();
    return names;
}

JsonNode QVNetCommandBatch::makeEntries() const {
    JsonNode entries = JsonNode::array();
    for (const QVNetCommand* command : m_commands) entries.add(command->getJsonNode());
    return entries;
}

void QVNetCommandBatch::doHandleRecieve(const Dictionary& reply) {
    const Dictionary* response = reply.dictionary("response");
    if (!response) {
        // All commands of the batch receive this same result object.
        QVNetResult* failure = failureOf(reply);
        for (QVNetCommand* command : m_commands) command->callFail(failure);
        return;
    }
    // The smaller count bounds the loop, so surplus entries cannot index past the commands.
    for (int index = 0; index < std::min(response->count(), batchSize()); ++index) {
        m_commands[index]->handlerResponse(response->dictionary(index));
    }
    handlerResponceMetadata(reply);
}

}  // namespace Tolvane
