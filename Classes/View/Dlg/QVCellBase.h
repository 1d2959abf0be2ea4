#pragma once

#include "Layout/LayoutBindings.h"
#include "Prelude.h"
#include "Widget/TableView.h"

namespace engine {
class ControlButton;
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

namespace Tolvane {

// A row of a QVTableViewExt, with a layout of its own whose members and handlers it binds in bind().
class QVCellBase : public TableViewCell, public LayoutOwner {
public:
    static constexpr int kLayoutTag = 1;

    // A cell without a layout file reads none, or calls readCcbiFile() itself.
    explicit QVCellBase(std::string_view layoutFile = {}) : m_layoutFile(layoutFile) {}
    bool init() override;

    // Fills in the row. Cells are reused, so it must set everything that differs between rows.
    virtual void drawCell(int /*row*/) {}
    virtual void onCellTouched(int /*row*/) {}
    // The finger went down on the cell; it left the cell or went up.
    virtual void onCellHighlight(int /*row*/) {}
    virtual void onCellUnhighlight(int /*row*/) {}

protected:
    // Always true: a cell whose file is missing is an empty row.
    bool readCcbiFile(std::string_view file);

private:
    std::string m_layoutFile;
};

}  // namespace Tolvane
