#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Offers to make up a missed day of the sign-in for cash, then leads back to the gift box.
class QVDailySignInWarn : public SharedDialog<QVDailySignInWarn> {
public:
    QVDailySignInWarn() : SharedDialog("dailySignInWarn.ccbi", "QVDailySignInWarn") {}

    void show(int day);

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onCloseClick();
    void onBuyClick();

    RefPtr<Label> m_priceLabel;
    int m_day = 0;
};

}  // namespace Tolvane
