#pragma once

#include <array>

#include "View/Dlg/SharedDialog.h"

namespace engine {
class ProgressTimer;
}

namespace Tolvane {

// The promotion for new players: five rewards for days of logging in and three for levels, each claimed once.
class QVGuideActivityLayer : public SharedDialog<QVGuideActivityLayer> {
public:
    QVGuideActivityLayer() : SharedDialog("guideActivity.ccbi", "QVGuideActivityLayer") {}

private:
    struct Slot {
        RefPtr<ControlButton> button;
        RefPtr<Label> count;
        RefPtr<Node> picture;  // this and the mark for login slots only
        RefPtr<Node> notReachedMark;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override { initBtn(); }

    void initBtn();
    void onRewadClick(Node* sender);
    void onBRewadClick(Node* sender);
    void claim(const std::string& awardKey);

    std::array<Slot, 5> m_loginSlots;
    std::array<Slot, 3> m_levelSlots;
    RefPtr<Sprite> m_barPicture;
    RefPtr<Node> m_barHolder;
    RefPtr<ProgressTimer> m_bar;
    RefPtr<Node> m_star;
};

}  // namespace Tolvane
