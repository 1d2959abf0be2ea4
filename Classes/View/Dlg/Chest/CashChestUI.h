#pragma once

#include <array>

#include "Controller/QVChestManager.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoChest;
class QVNetCommand;

// Shows the three things that may be in a treasure chest, and opens it, for free or for cash.
class CashChestUI : public SharedDialog<CashChestUI> {
public:
    CashChestUI();
    ~CashChestUI() override;

    // Before open(). The callback is QVIsoChest::chestNodeManage().
    void show(QVIsoChest* chest, Callback* tellChest);
    void setNeedsPayment(bool needsPayment) { m_needsPayment = needsPayment; }
    // The herding dog takes the credit for a chest that was found by shaking the device.
    void setShaken() { m_shaken = true; }

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onClose() override;
    void onBuyBtn();
    void onCloseBtn();
    static QVNetCommand* boxCommand(const char* action, const QVChestManager::Contents& contents, bool useCash);

    RefPtr<QVIsoChest> m_chest;  // until the player has chosen
    RefPtr<Callback> m_tellChest;
    bool m_needsPayment = false;
    bool m_shaken = false;

    RefPtr<Node> m_herdingDog;
    RefPtr<Node> m_pPointSpr;
    RefPtr<Label> m_pointTTF;
    RefPtr<Label> m_BtnInfoTTF;
    RefPtr<Label> m_pFreeBtnInfoTTF;
    RefPtr<ControlButton> m_closeBtn;
    std::array<RefPtr<Sprite>, QVChestManager::kCandidates> m_pRewardItems;
    std::array<RefPtr<Label>, QVChestManager::kCandidates> m_pRewardCounts;
};

}  // namespace Tolvane
