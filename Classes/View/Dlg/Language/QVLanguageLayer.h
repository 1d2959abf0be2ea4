#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Lets the player choose one of the twelve languages. Every dialog then reads its layout again.
class QVLanguageLayer : public SharedDialog<QVLanguageLayer> {
public:
    QVLanguageLayer() : SharedDialog("languagedlg.ccbi", "QVLanguageLayer") {}

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;

    RefPtr<Node> m_listHolder;
};

}  // namespace Tolvane
