#pragma once

#include "View/Dlg/SharedDialog.h"
#include "Widget/EditBox.h"

namespace Tolvane {

class QVIsoEntity;
class QVNetResult;

// Lets a new player help another towards the rainbow horse, by that player's game id, for two rewards.
class RainBowHorseLayer2 : public SharedDialog<RainBowHorseLayer2>, public EditBoxDelegate {
public:
    RainBowHorseLayer2();
    ~RainBowHorseLayer2() override;

    // The event's building, from which the rewards fly.
    QVIsoEntity* getBuilding() const { return m_building; }
    void setBuilding(QVIsoEntity* building);

private:
    static constexpr std::size_t kRewards = 2;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onEditingEnded(EditBox* box) override;
    void onokBtnClick();
    void onHelped(QVNetResult* result, const std::string& gameId);

    RefPtr<QVIsoEntity> m_building;
    std::vector<RefPtr<Dictionary>> m_rewards;

    RefPtr<Node> m_inputHolder;
    RefPtr<EditBox> m_input;
    RefPtr<ControlButton> m_okButton;
    std::array<RefPtr<Sprite>, kRewards> m_rewardIcons;
    std::array<RefPtr<Label>, kRewards> m_rewardCounts;
};

}  // namespace Tolvane
