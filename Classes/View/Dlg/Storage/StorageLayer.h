/*
 * Declares the one shared dialog that serves both storages. Callers chain the setters, which only
 * store what to show, and then open it; onActive() draws from the stored type and page. The type
 * and the building stay set from one opening to the next, while closing puts the page back to the
 * list.
 */
#pragma once

#include "Model/ItemAmount.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;
class QVNetResult;
class TableViewContainer;
struct StorageKind;

// The dialog of either storage: a page that lists what it holds, and a page that upgrades its capacity.
//     StorageLayer::shared()->setSeedStorage()->setNormalLayer()->setBuilding(silo)->open();
class StorageLayer : public SharedDialog<StorageLayer, QVPopup> {
public:
    enum class Type { Seed = 1, Material };
    enum class Page { Normal = 1, Upgrade };

    // Of the storage building with that item id; nothing on a friend's farm.
    static void openUpgradePage(int buildingId);

    StorageLayer();
    ~StorageLayer() override;

    // Before showing
    StorageLayer* setSeedStorage() { return setStorageType(Type::Seed); }
    StorageLayer* setMaterialStorage() { return setStorageType(Type::Material); }
    StorageLayer* setNormalLayer() { return setCurrentLayerType(Page::Normal); }
    StorageLayer* setUpgradeLayer() { return setCurrentLayerType(Page::Upgrade); }
    // Changes the type and keeps the page, as setCurrentLayerType() does the other way round, so
    // the two can be chained in either order.
    StorageLayer* setStorageType(Type type) { return setShowType(type, m_page); }
    StorageLayer* setCurrentLayerType(Page page) { return setShowType(m_type, page); }
    StorageLayer* setShowType(Type type, Page page);
    StorageLayer* setBuilding(QVIsoEntity* building);
    Type getStorageType() const { return m_type; }
    Page getCurrentLayerType() const { return m_page; }

    // The row must be one that the last updateItemList() built; at() throws for any other.
    const std::vector<ItemAmount>& getCurListByIdx(int row) const { return m_rows.at(row); }
    // An empty need is the mark of a storage at full capacity.
    static bool checkCanUpgrade(std::string_view need) { return !need.empty(); }

private:
    // One material of the upgrade page.
    struct Slot {
        // The price, the buy button and the cash mark show while some of the material is missing,
        // and the tick takes their place once there is enough.
        RefPtr<Sprite> picture;
        RefPtr<Label> count;
        RefPtr<Label> price;
        RefPtr<Node> buyButton;
        RefPtr<Node> cashMark;
        RefPtr<Node> tick;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override { updateLayer(); }
    void onClose() override;

    const StorageKind& storage() const;
    std::vector<ItemAmount> needs() const;
    void updateLayer();
    void updateHeader();
    void updateItemList();
    void updateUpgradeLayer();
    static void changeUpgradeItem(Slot& slot, ItemAmount need);

    void onStoragebtn();
    void buyMaterial(std::size_t index);
    void onUpgradeBtn();
    static void upgradeSuccess(const StorageKind& upgraded, const QVNetResult* result);

    Type m_type = Type::Seed;
    Page m_page = Page::Normal;
    // Weak, because the building belongs to the farm and may go away while the dialog still points
    // to it.
    WeakPtr<QVIsoEntity> m_building;
    // The item list cut into rows of at most StorageItem::kItemsPerRow, in the order shown.
    std::vector<std::vector<ItemAmount>> m_rows;

    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_title;
    RefPtr<Label> m_fillLabel;
    RefPtr<Node> m_fillBar;
    RefPtr<ControlButton> m_pageButton;
    RefPtr<Node> m_itemPage;
    RefPtr<TableViewContainer> m_list;
    RefPtr<Node> m_upgradePage;
    // Slot 0 is bound to the layout members numbered 1, and so on; the size matches the three
    // materials of a StorageKind.
    std::array<Slot, 3> m_slots;
    RefPtr<Label> m_nextCapacityLabel;
    RefPtr<Label> m_totalLabel;
    RefPtr<Node> m_totalCashMark;
};

}  // namespace Tolvane
