#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;

// The growth fund: one purchase with real money, after which the player claims cash at several levels.
class QVGrowthFundLayer : public SharedDialog<QVGrowthFundLayer> {
public:
    QVGrowthFundLayer();
    ~QVGrowthFundLayer() override;

    // From the visitor who offers it.
    void show(QVIsoEntity* banker);
    QVIsoEntity* getbuilding() const;
    void setbuilding(QVIsoEntity* banker);
    // A verified payment: the fund's own is bought from now on, and claimable without waiting for the next login.
    static void onPurchaseVerified(std::string_view productId);

private:
    enum class RowState { Locked, Claimable, Claimed };

    void bind(LayoutBindings& layout) override;
    void onActive() override;

    void onLoadDatabase();
    static RowState stateOf(int level);
    void showRow(int row, const Dictionary& reward);
    void onRewardClick(Node* sender);
    void onbuyClick();

    RefPtr<Label> m_title;
    RefPtr<Label> m_info;
    RefPtr<ControlButton> m_buyButton;
    // Each of these has one child a row, tagged with its index.
    RefPtr<Node> m_levels;
    RefPtr<Node> m_amounts;
    RefPtr<Node> m_pictures;
    RefPtr<Node> m_claimedMarks;
    RefPtr<Node> m_claimButtons;
    RefPtr<Node> m_tapAreas;

    WeakPtr<QVIsoEntity> m_building;
};

}  // namespace Tolvane
