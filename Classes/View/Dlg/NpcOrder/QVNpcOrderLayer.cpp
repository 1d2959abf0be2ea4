/*
 * Shows what a visitor wants, what the player holds and what she pays, and passes the player's
 * answer to her view on the map. show stores the visitor and the index of her order, then opens
 * the layer, which fills itself in loading. The order is looked up by that index whenever it is
 * needed; an index past the end of the list yields null, so callers of order() check for it. An
 * answer that goes through ends in an action on the visitor, and the layer closes.
 */
#include "View/Dlg/NpcOrder/QVNpcOrderLayer.h"

#include "Controller/QVGlobalActivityController.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/OrderUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kBushOrderIndex = 1;  // he takes no refusal
constexpr Color3 kDoubledPay{0, 128, 0};

}  // namespace

QVNpcOrderLayer::QVNpcOrderLayer() : SharedDialog("orderNpc.ccbi", "QVNpcOrderLayer", PopupTag::kNpcOrder) {}

void QVNpcOrderLayer::bind(LayoutBindings& layout) {
    layout.member("controlbtn2", m_noButton);
    layout.member("goodsnumlabel", m_wantedLabel);
    layout.member("mygoodsnumlabel", m_heldLabel);
    layout.member("goldnumlabel", m_coinLabel);
    layout.member("goodsSpr", m_wantedIcon);
    layout.member("mygoodsSpr", m_heldIcon);
    layout.member("NpcBg", m_portrait);
    layout.button("onYesClick", this, &QVNpcOrderLayer::onYesClick);
    layout.button("onNoClick", this, &QVNpcOrderLayer::onNoClick);
    layout.button("onWaitClick", this, &QVNpcOrderLayer::onWaitClick);
}

void QVNpcOrderLayer::show(QVIsoPlayerNpc* npc) {
    m_npc = npc;
    // Both fields must be set before open(), since loading reads the order through m_orderIndex.
    m_orderIndex = npc->getOrderIndex();
    open();
}

const std::vector<RefPtr<QVUserOrder>>& QVNpcOrderLayer::getNpcOrderList() {
    return gameSession()->npcOrders;
}

QVUserOrder* QVNpcOrderLayer::order() const {
    return m_orderIndex < std::ssize(getNpcOrderList()) ? getNpcOrderList()[m_orderIndex].get() : nullptr;
}

void QVNpcOrderLayer::loading() {
    // Without an order only this title is set; hasSomeItems is then false, and the rest keeps its
    // former content.
    m_noButton->setTitle(localized(hasSomeItems() ? "g_order_some" : "g_order_no"));
    if (!order()) return;
    showImage(m_portrait, m_orderIndex == 0 ? "npcorder.png" : "npcMisson.png");

    const ItemAmount wanted = OrderUtil::firstInputOf(*order());
    showImage(m_wantedIcon, iconOf(wanted.id));
    showImage(m_heldIcon, iconOf(wanted.id));
    m_wantedLabel->setString(std::to_string(wanted.count));
    m_heldLabel->setString(std::to_string(heldOf(wanted)));
    m_heldLabel->setColor(heldOf(wanted) < wanted.count ? colors::kRed : colors::kWhite);
    m_coinLabel->setString(OrderUtil::getOneOrderOutput(order()->order_output)->text(Reward::kCoin));
    m_coinLabel->setColor(QVGlobalActivityController::shared()->isOrderNpcDoubleReward() ? kDoubledPay
                                                                                         : colors::kWhite);
}

bool QVNpcOrderLayer::hasSomeItems() const {
    if (!order()) return false;
    const ItemAmount wanted = OrderUtil::firstInputOf(*order());
    // With 5 wanted, holding 2 to 4 counts as some; holding 1 does not, nor does 5, which is
    // enough.
    return heldOf(wanted) > 1 && heldOf(wanted) < wanted.count;
}

void QVNpcOrderLayer::giveAll(const char* analyticsLabel) {
    OrderUtil::report(analyticsLabel);
    if (!order()) return;
    const ItemAmount wanted = OrderUtil::firstInputOf(*order());
    // With too few goods the warning gets the item's id as key and the missing number as value.
    // The order is not completed, and this path does not call close().
    if (!gameSession()->packageItemIsEnough(wanted.id, wanted.count)) {
        Dictionary* missing = Dictionary::create();
        missing->setInt(wanted.id, missingOf(wanted));
        return QVWarnLayer::shared()->show(m_npc, missing, true, false);
    }
    if (activePlayer()->isLastSeed(m_npc, OrderUtil::getOneOrderOutput(order()->order_input))) return;
    buySuccessAction();
    close();
}

void QVNpcOrderLayer::buySuccessAction() {
    if (m_npc) m_npc->completeOrderAction(0);
}

void QVNpcOrderLayer::onNoClick() {
    // The test that titles the button also decides what it does: some goods are given, otherwise
    // the order is deleted, except the one at kBushOrderIndex, for which the layer just closes.
    if (m_npc && hasSomeItems()) {
        m_npc->completeOrderAction2();
    } else if (m_npc && m_orderIndex != kBushOrderIndex) {
        OrderUtil::report("npcno");
        m_npc->deleteOrderAction();
    }
    close();
}

// Every way out counts as letting her wait, also after yes and no.
void QVNpcOrderLayer::onClose() {
    OrderUtil::report("npcwait");
}

}  // namespace Tolvane
