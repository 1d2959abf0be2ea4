#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Says that a newer version exists, and offers its store page.
class QVVersionUpdateLayer : public SharedDialog<QVVersionUpdateLayer> {
public:
    QVVersionUpdateLayer();

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onOkBtnclick();

    RefPtr<Label> m_infoLabel;
    RefPtr<Label> m_okLabel;
    RefPtr<Label> m_cancelLabel;
};

}  // namespace Tolvane
