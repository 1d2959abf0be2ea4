#pragma once

#include <algorithm>
#include <array>

#include "Model/ItemAmount.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVisoExpaned;

// Sells a locked parcel for three materials and coins, and what is missing of those for cash.
class EnlargeHome : public SharedDialog<EnlargeHome> {
public:
    EnlargeHome();
    ~EnlargeHome() override;

    // The parcel that the next showing is about.
    void initData(QVisoExpaned* parcel);

private:
    static constexpr int kMaterials = 3;  // the line after them is the coins'

    struct Line {
        ItemAmount need;  // no item when the price lacks this part
        RefPtr<Sprite> icon;
        RefPtr<Label> count;
        RefPtr<Node> okMark;
        RefPtr<ControlButton> buyButton;
        RefPtr<Label> price;  // materials only
        RefPtr<Node> cashIcon;

        int missing() const;
    };

    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onClose() override;
    static void setItemData(Line& line);
    void updateUpgradeBtn();
    void onBuyClick(ControlButton* sender);
    void onConfirmClick();
    void upgradeSuccess();

    RefPtr<QVisoExpaned> m_parcel;
    std::array<Line, kMaterials + 1> m_lines;
    RefPtr<ControlButton> m_confirmButton;
};

}  // namespace Tolvane
