#pragma once

#include "Prelude.h"
#include "Widget/TableView.h"

namespace Tolvane {

// A table view that hides the item tip once a drag has become a scroll.
class QVTableView : public TableView {
public:
    using TableView::TableView;

protected:
    void onDrag(const Touch& touch) override;
};

}  // namespace Tolvane
