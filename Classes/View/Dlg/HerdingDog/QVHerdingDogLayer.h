/*
 * Declares a popup that has three labels and a close button and keeps no state beyond them.
 */
#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Introduces the herding dog.
class QVHerdingDogLayer : public SharedDialog<QVHerdingDogLayer> {
public:
    QVHerdingDogLayer();
    ~QVHerdingDogLayer() override;

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;

    RefPtr<Label> m_title;
    RefPtr<Label> m_info1;
    RefPtr<Label> m_info2;
};

}  // namespace Tolvane
