#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Sells the four kinds of lottery ticket for cash, one a press.
class QVTicketLayer : public SharedDialog<QVTicketLayer> {
public:
    QVTicketLayer();

private:
    static constexpr std::size_t kKinds = 4;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onBuyClick(Node* sender);

    std::array<RefPtr<Label>, kKinds> m_counts;
    std::array<RefPtr<Label>, kKinds> m_prices;
};

}  // namespace Tolvane
