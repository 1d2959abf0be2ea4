#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class TableViewContainer;

// Lists the portraits to choose from. It comes from the profile dialog, and goes back there.
class QVChangePortraitLayer : public SharedDialog<QVChangePortraitLayer> {
public:
    QVChangePortraitLayer();
    ~QVChangePortraitLayer() override;

    void onCloseClick();

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;

    RefPtr<Node> m_listHolder;
    RefPtr<TableViewContainer> m_list;
};

}  // namespace Tolvane
