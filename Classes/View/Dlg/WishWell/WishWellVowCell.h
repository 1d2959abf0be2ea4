#pragma once

#include <optional>

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// One slot of the vow dialog. It only shows; its buttons report to the dialog.
class WishWellVowCell : public QVCellBase {
public:
    enum class State {
        ForSale,
        Empty,
        Pending,  // an item was dropped here, but the vow is not made yet
        Busy,
    };

    class Delegate {
    public:
        virtual void doBuyGridAct(WishWellVowCell& cell) = 0;
        virtual void speedUp(WishWellVowCell& cell) = 0;
        virtual void updateWishItemDic(WishWellVowCell& cell) = 0;  // its pending item is taken back

    protected:
        ~Delegate() = default;
    };

    WishWellVowCell(Delegate& delegate, int slot)
        : QVCellBase("wishWellVowCell.ccbi"), m_delegate(delegate), m_slot(slot) {}
    void bind(LayoutBindings& layout) override;

    int getSlot() const { return m_slot; }
    State getState() const { return m_state; }
    bool canUse() const { return m_state == State::Empty; }

    void showForSale(int cash);
    void showEmpty() { initCell(State::Empty); }
    // Makes the item pending.
    void updateCell(int itemId, int seconds);
    // Without a price, as on a friend's farm, it shows only the item.
    void showBusy(int itemId, int secondsLeft, std::optional<int> speedUpCash);
    // Of the item that would land here; 0 shows none.
    void preview(int itemId);

private:
    void initCell(State state);

    Delegate& m_delegate;
    const int m_slot;
    State m_state = State::Empty;
    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_timeLabel;
    RefPtr<Label> m_buyPriceLabel;
    RefPtr<Label> m_speedPriceLabel;
    RefPtr<Node> m_buyGroup;
    RefPtr<Node> m_speedGroup;
    RefPtr<Node> m_closeButton;
};

}  // namespace Tolvane
