#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

class QVPlayer;

// What the cards of the friend bar's two rows share: the layout, and the visit that a tap starts.
class FriendCard : public QVCellBase {
public:
    FriendCard();
    ~FriendCard() override;

    void bind(LayoutBindings& layout) override;
    // None where the row's entry is no player.
    virtual QVPlayer* getData(int index) const = 0;

protected:
    virtual void mDeleteFriendClick() {}
    virtual void onGameFriendClick() {}
    virtual void OngofacebookClick(ControlButton*) {}

    // The portrait, the level and the name, which for the built-in neighbour is `npcName`.
    void showPlayer(const QVPlayer& player, const char* npcName);
    void showName(const std::string& name);

    int m_cellIndex = -1;
    RefPtr<Sprite> m_portrait;
    RefPtr<Sprite> m_levelStar;
    RefPtr<Label> m_levelLabel;
    // The frames lie over one another in this order.
    RefPtr<Sprite> m_lifeFriendFrame;
    RefPtr<Sprite> m_gameFriendFrame;
    RefPtr<Sprite> m_facebookFrame;
    RefPtr<ControlButton> m_visitButton;
    RefPtr<ControlButton> m_facebookButton;
    RefPtr<ControlButton> m_deleteButton;
    RefPtr<ControlButton> m_befriendButton;

private:
    void OngofriendClick(ControlButton* sender);

    RefPtr<Label> m_nameLabel;
};

}  // namespace Tolvane
