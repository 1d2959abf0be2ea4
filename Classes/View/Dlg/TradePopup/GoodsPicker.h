#pragma once

#include "Model/ItemAmount.h"
#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

class TableViewContainer;

// A dialog in which the player picks an item from a list with two tabs: crops, and everything else.
class GoodsPicker : public GameUIFactory {
public:
    using Row = std::vector<ItemAmount>;  // one or two items, with the counts held
    static constexpr int kItemsPerRow = 2;

    using GameUIFactory::GameUIFactory;

    Row getCurListByIdx(int index) const;
    // The player has picked the item.
    virtual void updateRightLayer(ItemAmount item) = 0;

protected:
    enum class Tab { Crops = 100, Materials = 101 };  // the tags of their buttons

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    // Draws the tabs and the list.
    void renderItemList();
    // What the tab lists: rows of dictionaries that each hold one item's count under its id.
    virtual Array* updateItemList(Tab tab) = 0;
    virtual void onTabChanged() {}

private:
    void onTabBtn(Node* sender);

    std::array<RefPtr<ControlButton>, 2> m_tabButtons;
    RefPtr<Node> m_itemLayer;
    RefPtr<TableViewContainer> m_table;
    RefPtr<Array> m_rows;
    Tab m_tab = Tab::Crops;
};

}  // namespace Tolvane
