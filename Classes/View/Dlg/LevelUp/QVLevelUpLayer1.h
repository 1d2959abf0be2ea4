#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Congratulates the player on a new level, with its rewards and what it unlocks. The HUD has paid the rewards. However
// the dialog closes, it then starts whatever the level opens up.
class QVLevelUpLayer1 : public SharedDialog<QVLevelUpLayer1> {
public:
    QVLevelUpLayer1();

    // Opens the dialog for that level, and reports a new player's progress.
    static void announce(int level);
    void setLevel(int level) { m_level = level; }
    void close() override;
    void onOkBtnClick();
    // Asks for a rating at level 7.
    static void UserLevelAbout();

private:
    static constexpr int kSlotsPerRow = 3;  // rewards, then unlocked items
    static constexpr int kSlots = 2 * kSlotsPerRow;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onShowWhileCurrent() override { onActive(); }
    void onClose() override;

    void showSlot(int index, int rowLength, int itemId, const std::string& caption);
    void showRewards();
    void startFirework();

    int m_level = 0;
    std::vector<int> m_shownLevels;  // more than one when the next level came while the dialog was open
    std::array<RefPtr<Sprite>, kSlots> m_slots;
    Size m_cell;  // of the first slot's picture in the layout
    RefPtr<Label> m_levelLabel;
    RefPtr<Label> m_infoLabel;
    RefPtr<ControlButton> m_okButton;
    RefPtr<Node> m_fireworkHolder;
};

}  // namespace Tolvane
