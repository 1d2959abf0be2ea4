/*
 * Ties three flows to one set of cells: the game tick, the touch handlers for a drag, and the
 * cells' buttons, which arrive through the privately inherited delegate. What the player has
 * dropped stays in this dialog until the vow is made.
 */
#pragma once

#include <array>
#include <map>

#include "View/Dlg/WishWell/WishWellDialog.h"
#include "View/Dlg/WishWell/WishWellVowCell.h"

namespace Tolvane {

class QVWorkshopNode;

// Where the player drags materials into the well and vows for them; on a friend's farm it can only be looked at.
class WishWellVowPopup : public WishWellDialog<WishWellVowPopup>, private WishWellVowCell::Delegate {
public:
    WishWellVowPopup();
    // Defined in the source file, where QVWorkshopNode is a complete type.
    ~WishWellVowPopup() override;

private:
    static constexpr int kInputs = 14;
    static constexpr int kNoInput = -1;

    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override;
    void onClose() override;

    // Showing
    void addCell(int slot);
    void showWish(WishWellVowCell& cell);
    void showInputs();
    void showStars();
    void showTip();
    void showWell();
    void showPendingTotal();

    // Dragging
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onInputBtn(int input);
    void endDrag();
    bool isInDropZone(const Touch& touch) const;
    WishWellVowCell* firstFreeCell() const;

    // Buttons
    void doBuyGridAct(WishWellVowCell& cell) override;
    void speedUp(WishWellVowCell& cell) override;
    void updateWishItemDic(WishWellVowCell& cell) override;
    void onVowBtn();
    void onAskBtn();

    // Null if the slot has no wish. The pointer leads into the well's list, so it must not be kept
    // across a change of that list.
    const QVEntity::ProducingInfo* wishIn(int slot) const;
    int getNeedMoney(const QVEntity::ProducingInfo& wish) const;
    int pendingCoins() const;

    // Has an entry for just those slots whose cell is Pending.
    std::map<int, int> m_pending;  // item ids by slot
    // Any value but kNoInput means that a drag is under way; the two fields below count only then,
    // or right after its end.
    int m_draggedInput = kNoInput;
    int m_draggedItem = 0;
    int m_dragFinger = 0;

    // In slot order, which firstFreeCell() depends on.
    std::vector<RefPtr<WishWellVowCell>> m_cells;
    std::array<RefPtr<Sprite>, kInputs> m_inputIcons;
    std::array<RefPtr<Node>, kInputs> m_inputButtons;
    std::array<RefPtr<Sprite>, QVIsoWishingWell::kMostStars> m_stars;
    RefPtr<Label> m_starLabel;
    RefPtr<Node> m_upgradeButton;
    RefPtr<ControlButton> m_vowButton;
    RefPtr<Label> m_totalLabel;
    RefPtr<Node> m_cellHolder;
    RefPtr<Node> m_wellHolder;
    RefPtr<QVWorkshopNode> m_wellPicture;
    RefPtr<Node> m_tipLayer;
    RefPtr<Label> m_tipLabel;
};

}  // namespace Tolvane
