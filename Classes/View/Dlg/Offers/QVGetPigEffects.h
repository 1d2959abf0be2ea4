#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Celebrates the pig of QVRechargeGetPig.
class QVGetPigEffects : public SharedDialog<QVGetPigEffects> {
public:
    QVGetPigEffects();

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;

    RefPtr<Node> m_rays;
};

}  // namespace Tolvane
