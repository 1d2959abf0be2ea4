#pragma once

#include <array>

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

class QVDBBaseDefault;

// One cell of the shop. Pulling it upwards out of the strip hands a map view of its item to the stage.
class ShopItem : public QVCellBase {
public:
    ShopItem();
    ~ShopItem() override;

    void bind(LayoutBindings& layout) override;
    void onNodeLoaded(Node* root) override;
    void drawCell(int row) override;
    void onCellHighlight(int row) override;

    int getItemId() const;
    // Which tree a special tree or forest turns out to be.
    static int randSpecialTreeId(int itemId);

private:
    static constexpr int kTicketKinds = 3;
    enum class PriceForm { None, Stored, Tickets, Sale, Plain };

    // ShopItem.cpp: the looks
    void updateByStepby();
    bool isUnlock() const;
    bool isUnlockItem() const;
    bool newbieTwink() const;
    int owned() const;
    void showPicture();
    void initStaticText();
    std::string description() const;
    void showOwnedCount();
    PriceForm priceForm() const;
    void initDynamicText();
    void initTicketBar();
    void onSpeIntroBtnClick();

    // ShopItemPicking.cpp: the drag
    void onClickBtn(ControlButton* sender);
    bool checkCanBuy(int itemId);
    void doBuyAct();

    RefPtr<ControlButton> m_handle;
    RefPtr<Sprite> m_picture;
    RefPtr<Sprite> m_arrow;
    RefPtr<Sprite> m_hotMark;
    RefPtr<Label> m_name;
    RefPtr<Label> m_info;
    RefPtr<Label> m_ownedCount;
    RefPtr<Label> m_storedCount;
    RefPtr<Sprite> m_currency;
    RefPtr<Label> m_price;
    RefPtr<Label> m_priceBeforeSale;
    RefPtr<Label> m_salePrice;
    std::array<RefPtr<Sprite>, 2> m_saleMarks;
    RefPtr<Node> m_ticketBar;
    std::array<RefPtr<Label>, kTicketKinds> m_ticketCounts;
    std::array<RefPtr<Sprite>, kTicketKinds> m_ticketIcons;
    std::array<RefPtr<Node>, 2> m_introButton;

    const QVDBBaseDefault* m_record = nullptr;
    int m_unlockLevel = 0;
    int m_limit = 1;
    int m_nextStepLevel = 0;  // both 0 unless the limit is reached and a later level raises it
    int m_nextStepCount = 0;
    int m_buyItemId = 0;  // may be the animal's house, or a rolled tree
};

}  // namespace Tolvane
