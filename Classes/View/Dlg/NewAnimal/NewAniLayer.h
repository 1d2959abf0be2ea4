#pragma once

#include "Model/ItemAmount.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class NewAniCell;
class QVIsoNewAnimalHouse;
class QVNewAnimal;

// The zoo house's dialog. It lists the animals, any of which can be sold, or the materials for the house's next level.
class NewAniLayer : public SharedDialog<NewAniLayer> {
public:
    NewAniLayer();
    ~NewAniLayer() override;

    enum class View { List = 1, Upgrade };

    // Before every show.
    void setBuilding(QVIsoNewAnimalHouse* house);
    // What the next show opens on; every close returns to the list.
    View getCurrentLayerType() const { return m_view; }
    void setCurrentLayerType(View view) { m_view = view; }
    // Nothing when the farm has no zoo house.
    static void openForHouseOnMap();

    // By breed, the adults first, then the most caressed, then the highest id.
    static std::vector<RefPtr<QVNewAnimal>> getNewAniArray();

private:
    static constexpr int kNoSelection = -1;

    struct MaterialCell {
        RefPtr<Node> root;
        RefPtr<Sprite> icon;
        RefPtr<Label> count;
        RefPtr<Node> tick;
        RefPtr<Node> buyButton;
        RefPtr<Label> price;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override { m_view = View::List; }
    void updateLayer();
    void onStoragebtn();
    void onBookBtnClick();

    // The list. An index counts the animals.
    int rowCount() const;
    void updateItemList();
    void fillRow(NewAniCell& cell, int row);
    void toggleSelection(int index);
    void sellAni(int index);

    // The level-up
    void updateUpgradeLayer();
    static void changeUpgradeItem(const MaterialCell& cell, ItemAmount need);
    void onBuyBtn(int index);
    void onUpgradeBtn();
    void upgradeSuccess();

    WeakPtr<QVIsoNewAnimalHouse> m_house;
    int m_capacity = 0;
    std::vector<ItemAmount> m_materials;  // none at the last level
    std::vector<RefPtr<QVNewAnimal>> m_animals;
    int m_selected = kNoSelection;
    View m_view = View::List;

    RefPtr<Label> m_heading;
    RefPtr<ControlButton> m_switchButton;
    RefPtr<Node> m_listHolder;
    RefPtr<QVTableViewExt<NewAniCell>> m_list;
    RefPtr<Node> m_upgradePanel;
    std::array<MaterialCell, 4> m_materialCells;
    RefPtr<Node> m_totalSign;
    RefPtr<Label> m_total;
};

}  // namespace Tolvane
