#pragma once

#include <array>

#include "Model/ItemAmount.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVEntity;
class QVIsoEntity;

// Raises a workshop by one of its three stars, for three materials; what is missing of them is paid in cash.
class QVUpgradeInfoLayer : public SharedDialog<QVUpgradeInfoLayer> {
public:
    static constexpr int kStages = 3;
    using Stars = std::array<RefPtr<Sprite>, kStages>;

    // Fills the first `level` stars.
    static void showStars(const Stars& stars, int level);

    QVUpgradeInfoLayer();
    ~QVUpgradeInfoLayer() override;
    void show(QVIsoEntity* workshop);

    bool isAllMaster() const;
    // The hours of work that the current stage stands for, and the cash that those still missing are worth.
    int getCurHourTotal() const;
    int calculateNeedPoint() const;
    // What stage 1, 2 or 3 brings.
    std::string getStageInfo(int stage) const;

private:
    static constexpr int kMaterials = 3;

    void bind(LayoutBindings& layout) override;
    void initialize() override { initPanelBtns(); }
    void onActive() override;
    void onClose() override { removeBubble(); }

    void initPanelBtns();
    void showStages();
    void updateUpgradeLayer();
    void changeUpgradeItem(int slot, ItemAmount needed);
    void onStagePanelDown(Node* panel);
    void removeBubble();
    void onUpgradeClick();
    void upgradeStar();

    std::vector<ItemAmount> materials() const;  // of the current stage
    bool holdsAllMaterials() const;

    RefPtr<QVEntity> m_workshop;

    RefPtr<Label> m_title;
    RefPtr<Label> m_info;
    RefPtr<Label> m_buttonTitle;
    RefPtr<Label> m_priceLabel;
    RefPtr<Sprite> m_priceIcon;
    RefPtr<Sprite> m_picture;
    RefPtr<Node> m_starLayer;
    RefPtr<Node> m_buttonLayer;
    RefPtr<Node> m_materialLayer;
    Stars m_stars;
    std::array<RefPtr<ControlButton>, kStages> m_stagePanels;
    std::array<RefPtr<Sprite>, kStages> m_stagePictures;
    std::array<RefPtr<Sprite>, kMaterials> m_materialPictures;
    std::array<RefPtr<Label>, kMaterials> m_materialCounts;
};

}  // namespace Tolvane
