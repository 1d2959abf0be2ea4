/*
 * Shows the price and the player's count of each lottery ticket and sells one per press. kTickets
 * ties it together: a slot's index finds its labels, and a button's tag less one finds its ticket.
 */
#include "View/Dlg/Storage/QVTicketLayer.h"

#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {
namespace {

struct Ticket {
    int itemId;
    int cash;
};
// In the order of the buttons' tags, from 1.
constexpr Ticket kTickets[] = {
    {ItemId::kGreenTicket, 15}, {ItemId::kBlueTicket, 30}, {ItemId::kPinkTicket, 50}, {ItemId::kGoldTicket, 80}};

}  // namespace

QVTicketLayer::QVTicketLayer() : SharedDialog("ticket.ccbi", "QVTicketLayer", PopupTag::kTicket) {}

void QVTicketLayer::bind(LayoutBindings& layout) {
    layout.members("num", m_counts);
    layout.members("generic_tf", m_prices);
    layout.button("onBuyClick", this, &QVTicketLayer::onBuyClick);
    layout.button("onCloseBtnClick", this, &QVTicketLayer::onCloseButtonClick);
}

void QVTicketLayer::initialize() {
    // The prices are constants, so they are written once, while onActive renews the counts at each
    // show.
    for (std::size_t slot = 0; slot < kKinds; ++slot) m_prices[slot]->setString(std::to_string(kTickets[slot].cash));
}

void QVTicketLayer::onActive() {
    for (std::size_t slot = 0; slot < kKinds; ++slot) {
        m_counts[slot]->setString(std::to_string(gameSession()->getItemCountInPackageById(kTickets[slot].itemId)));
    }
}

void QVTicketLayer::onBuyClick(Node* sender) {
    // Tags have to run from 1 to 4: tag 2 gives the blue ticket at 30 cash.
    const Ticket& ticket = kTickets[sender->getTag() - 1];
    if (!payCashOrRecharge(ticket.cash)) return;
    QVNetCommand::create(Command::kBuyItems)->add("itemId", ticket.itemId)->add("itemAccount", 1)->send();
    // The count is raised here without waiting for an answer to the command, so that onActive
    // shows the new number at once.
    gameSession()->updatePackageItemCountById(ticket.itemId, 1);
    onActive();
}

}  // namespace Tolvane
