#pragma once

#include "View/Dlg/Peddler/ServiceCountdown.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The batches that the peddler has found, of which the player buys one or none.
class PeddlersBackUI : public SharedDialog<PeddlersBackUI> {
public:
    PeddlersBackUI() : SharedDialog("peddlersBack.ccbi", "PeddlersBackUI", PopupTag::kPeddlerBack) {}

    // The offers; none before the first search.
    static Array* getSelectDic();

private:
    static constexpr int kSlots = 3;

    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override { m_countdown.update(); }
    void onClose() override { m_countdown.stop(); }

    static const Dictionary* offerAt(int index);
    void gotoBuyItem(int index);
    void notChooseClick();

    std::array<RefPtr<Node>, kSlots> m_cards;
    std::array<RefPtr<Sprite>, kSlots> m_pictures;
    std::array<RefPtr<Label>, kSlots> m_counts;
    std::array<RefPtr<Label>, kSlots> m_prices;
    ServiceCountdown m_countdown{"PeddlersBackUI"};
};

}  // namespace Tolvane
