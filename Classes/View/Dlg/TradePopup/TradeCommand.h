/*
 * Starts the market's server commands, with the action alone or with an offer's cell, item, count
 * and price as well; the caller adds further fields and sends the command.
 */
#pragma once

#include "Model/QVUserRecords.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"

namespace Tolvane {

inline QVNetCommand* tradeCommand(const char* action) {
    return QVNetCommand::create(Command::kTrade)->add("action", action);
}

// An action on the offer in a cell.
inline QVNetCommand* tradeCommand(const char* action, int dataId, const QVUserTrade& offer) {
    return tradeCommand(action)
        ->add("dataid", dataId)
        ->add("itemid", offer.itemid)
        ->add("itemcnt", offer.itemcnt)
        ->add("price", offer.price);
}

}  // namespace Tolvane
