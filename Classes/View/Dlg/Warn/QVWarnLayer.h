#pragma once

#include <array>

#include "Model/ItemAmount.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;

// Lists the goods that an action lacks and offers them for cash, or warns of using up a seed. The lacking items are a
// dictionary of item id to count.
class QVWarnLayer : public SharedDialog<QVWarnLayer> {
public:
    QVWarnLayer();
    ~QVWarnLayer() override;

    // For a map view. With `canBuy` the dialog takes the cash and calls the view's buyNeedSourceBack(); without, it is
    // the last-seed warning and calls useLastSeedBack(). With `overOpenDialog` the open dialog comes back afterwards.
    void show(QVIsoEntity* view, const Dictionary* lacking, bool canBuy, bool overOpenDialog);
    // For a caller that does the buying itself, in `onConfirm`. A price of 0 means the items' own. Only the close
    // button runs `onCancel`.
    void show(const Dictionary* lacking, int cashPrice, Callback* onConfirm, Callback* onCancel = nullptr);

    // Whether a text-message purchase covers the missing cash. No store offers one.
    static bool checkAndBuySms(int /*missingCash*/) { return false; }
    // What the items cost in cash; those without a price are free.
    static int cashPriceOf(const Dictionary* items);
    int calculateTotalNeedCash() const { return cashPriceOf(m_lacking); }
    void clearFunction();

private:
    static constexpr int kSlots = 5;

    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onShowWhileCurrent() override { onActive(); }

    void parseLackItems();
    void adjustPositon(const std::vector<ItemAmount>& items);
    void pupulateCell(int slot, ItemAmount item);
    void arrangeButtons(bool withAsk);
    void showPrice();
    int price() const { return m_quotedPrice > 0 ? m_quotedPrice : calculateTotalNeedCash(); }
    bool offersFortumo() const;

    void onBuyClick();
    void completeForView();
    void onCloseClick();
    void onFortumoPayClick();
    void onAskGiftClick();
    void answer(const std::function<void()>& action);

    std::array<RefPtr<Sprite>, kSlots> m_cells;
    std::array<RefPtr<Label>, kSlots> m_counts;
    RefPtr<Sprite> m_cashIcon;
    RefPtr<Label> m_info;
    RefPtr<Label> m_buyLabel;
    RefPtr<Label> m_priceLabel;
    RefPtr<Label> m_askLabel;
    RefPtr<ControlButton> m_buyButton;
    RefPtr<ControlButton> m_askButton;
    RefPtr<ControlButton> m_fortumoButton;

    RefPtr<Dictionary> m_lacking;
    std::vector<ItemAmount> m_askList;
    WeakPtr<QVIsoEntity> m_view;
    RefPtr<Callback> m_onConfirm;
    RefPtr<Callback> m_onCancel;
    int m_quotedPrice = 0;
    bool m_canBuy = false;  // as the last map view left it
    bool m_warnsOfLastSeed = false;
    int m_timesShown = 0;
};

}  // namespace Tolvane
