#pragma once

#include "Net/QVNetCommand.h"

namespace Tolvane {

// Several commands in one request, answered entry by entry.
class QVNetCommandBatch : public QVNetCommand {
public:
    static QVNetCommandBatch* create();

    // Another batch gives its commands. False for none.
    bool addCommand(QVNetCommand* command);
    const std::vector<RefPtr<QVNetCommand>>& getCommands() const { return m_commands; }
    int batchSize() const { return static_cast<int>(m_commands.size()); }
    bool isBatchFull() const;

    // The names of the commands, joined by commas.
    std::string getCommand() const override;
    bool isBatchCommand() const override { return true; }
    void doHandleRecieve(const Dictionary& reply) override;

private:
    JsonNode makeEntries() const override;

    std::vector<RefPtr<QVNetCommand>> m_commands;
};

}  // namespace Tolvane
