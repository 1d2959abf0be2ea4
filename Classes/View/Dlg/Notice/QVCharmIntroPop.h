/*
 * Holds a shared dialog's single label, which bind must set before onActive fills it.
 */
#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Explains charm.
class QVCharmIntroPop : public SharedDialog<QVCharmIntroPop> {
public:
    QVCharmIntroPop();

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;

    RefPtr<Label> m_textLabel;
};

}  // namespace Tolvane
