/*
 * Lets the player open a treasure chest or give it up. Before the dialog opens, show() hands it
 * the chest and the callback, and onActive() then lays out the free or the paid form. onBuyBtn()
 * passes chest, prize and callback on to ChestUI and sends the "open" command, while onCloseBtn()
 * sends "clear". A set m_chest means that no choice has been made yet, so a handler that carries
 * out a choice empties it first.
 */
#include "View/Dlg/Chest/CashChestUI.h"

#include "Controller/QVGameController.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "View/Dlg/Chest/ChestUI.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Iso/QVIsoChest.h"
#include "View/Iso/ViewKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

// In cash. It is the figure on the label, the sum checked and the sum taken locally; the command
// carries only a useCash flag, not the amount.
constexpr int kPrice = 3;

}  // namespace

CashChestUI::CashChestUI() : SharedDialog("cashChestUI.ccbi", "CashChestUI", PopupTag::kCashChest) {}
CashChestUI::~CashChestUI() = default;

void CashChestUI::bind(LayoutBindings& layout) {
    layout.member("herdingDog", m_herdingDog);
    layout.member("m_pPointSpr", m_pPointSpr);
    layout.member("m_pointTTF", m_pointTTF);
    layout.member("m_BtnInfoTTF", m_BtnInfoTTF);
    layout.member("m_pFreeBtnInfoTTF", m_pFreeBtnInfoTTF);
    layout.member("m_closeBtn", m_closeBtn);
    layout.members("m_pRewardItem", m_pRewardItems);
    layout.members("m_pRewardCount", m_pRewardCounts);
    layout.button("onBuyBtn", this, &CashChestUI::onBuyBtn);
    layout.button("onCloseBtn", this, &CashChestUI::onCloseBtn);
}

void CashChestUI::show(QVIsoChest* chest, Callback* tellChest) {
    m_chest = chest;
    m_tellChest = tellChest;
}

void CashChestUI::onActive() {
    // The flag holds for one opening, so the next chest shows no dog unless setShaken() is called
    // again.
    m_herdingDog->setVisible(std::exchange(m_shaken, false));
    m_pointTTF->setString(std::to_string(kPrice));
    m_pFreeBtnInfoTTF->setVisible(!m_needsPayment);
    for (Node* node : std::initializer_list<Node*>{m_pPointSpr, m_pointTTF, m_BtnInfoTTF, m_closeBtn}) {
        node->setVisible(m_needsPayment);
    }
    m_closeBtn->setEnabled(m_needsPayment);

    // Without contents the pictures and counts stay as they are.
    const auto contents = QVChestManager::rewardList(isOnFriendsFarm());
    for (int i = 0; contents && i < QVChestManager::kCandidates; ++i) {
        showImage(m_pRewardItems[i], iconOf(contents->candidates[i].id));
        m_pRewardCounts[i]->setString(std::to_string(contents->candidates[i].count));
    }
}

// Closed by the back key or by another dialog, it leaves the chest as it was.
void CashChestUI::onClose() {
    // The chest is still held only if neither choice was carried out, and then it may be tapped
    // again.
    if (m_chest) std::exchange(m_chest, nullptr)->allowAnotherTap();
    m_tellChest.reset();
}

// A won item 7 with a count of 2 goes out as rewardItem "7:2". The neighbor's id is added only
// when the controller has a neighbor.
QVNetCommand* CashChestUI::boxCommand(const char* action, const QVChestManager::Contents& contents, bool useCash) {
    const auto [id, count] = contents.won();
    QVNetCommand* command = QVNetCommand::create("reward/RewardBoxCmd")
                                ->add("action", action)
                                ->add("rewardItem", std::to_string(id) + ":" + std::to_string(count));
    if (const QVPlayer* host = QVGameController::shared()->getNeighbor()) command->add("fgameuid", host->gameuid);
    return command->add("rewardIndex", std::to_string(contents.wonIndex))->add("useCash", useCash);
}

void CashChestUI::onBuyBtn() {
    const bool visiting = isOnFriendsFarm();
    const bool paid = m_needsPayment;
    const auto contents = QVChestManager::rewardList(visiting);
    if (!contents || !m_chest) return close();
    // With too little cash the chest is given up through onCloseBtn(), and the recharge dialog
    // opens after that.
    if (paid && !activePlayer()->playerPointIsEnough(kPrice)) {
        onCloseBtn();
        return RechargeLayer::showCash();
    }
    if (!paid && visiting) QVDevice::onUMEvent("haoyou", "baoxiang");

    // A reference of its own is needed: onClose() resets m_tellChest, but the refusal handler may
    // need the callback much later.
    const RefPtr<Callback> tellChest = m_tellChest;
    tellChest->execute(Boolean::create(true));
    // m_chest is emptied in the same step, so that onClose() does not call allowAnotherTap() on a
    // chest that is being opened.
    ChestUI::shared()->show(std::exchange(m_chest, nullptr), contents->won(), tellChest);
    ChestUI::shared()->open();
    if (paid) activePlayer()->updateCashAndCoin(kPrice, 0);

    // On refusal a paid chest is told false, as in onCloseBtn(), and a free one gets null, as when
    // ChestUI closes.
    const auto onRefused = [tellChest, paid] { tellChest->execute(paid ? Boolean::create(false) : nullptr); };
    boxCommand("open", *contents, paid)
        ->onSuccess(this, [] { gameSession()->publicMerchants(MissionId::kOpenChest); })
        ->onFail(this, onRefused)
        ->send();
    QVChestManager::updateBoxStatue(visiting);
}

void CashChestUI::onCloseBtn() {
    const bool visiting = isOnFriendsFarm();
    const auto contents = QVChestManager::rewardList(visiting);
    // Taken before close(), because onClose() drops the member. The chest is let go first as well,
    // or onClose() would make it tappable again.
    const RefPtr<Callback> tellChest = m_tellChest;
    m_chest.reset();
    close();
    if (!contents || !tellChest) return;
    boxCommand("clear", *contents, false)
        ->onSuccess(this, [visiting] { QVChestManager::updateBoxStatue(visiting); })
        ->send();
    tellChest->execute(Boolean::create(false));
}

}  // namespace Tolvane
