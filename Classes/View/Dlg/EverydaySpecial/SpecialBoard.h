#pragma once

#include <optional>

#include "Model/ItemAmount.h"
#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

// What the boards of everyday specials share: one offer a day, to be bought on that day only, and a cash award for
// buying enough of them. Slots count from 0, the days of the activity's data from 1.
class SpecialBoard : public GameUIFactory {
public:
    // Needed before the first show. The board writes its changes back into it.
    void setActivityData(Dictionary* data) { m_data = data; }
    // Uncovers the offer of the slot that the sender's tag names. No board enables a button for it.
    void onEmptyClick(Node* sender);

protected:
    struct Kind {
        const char* layoutFile;
        const char* className;
        const char* command;
        int slotCount;
    };
    struct Offer {
        ItemAmount item;
        int price = 0;
        bool costsCoins = false;
    };
    struct Slot {
        RefPtr<Sprite> picture;
        RefPtr<Label> count;
        RefPtr<Label> price;
        RefPtr<Label> originalPrice;
        RefPtr<ControlButton> buyButton;
        std::vector<RefPtr<Sprite>> currencyIcons;
        std::optional<Offer> offer;
    };

    explicit SpecialBoard(const Kind& kind);
    ~SpecialBoard() override;

    // Binds all but the currency icons, whose names differ from board to board.
    void bind(LayoutBindings& layout) override;
    void onActive() override;

    // How a board shows what the data says.
    virtual void showSlots() = 0;
    virtual void updateBtn() = 0;
    virtual void showPrice(int slot) = 0;
    // A purchase may bring a further item; 0 is none.
    virtual int drawBonusItem() { return 0; }

    const Dictionary& data() const { return *m_data; }
    int slotCount() const { return m_kind.slotCount; }
    int todaysSlot() const { return data().intValue("nowDay") - 1; }
    bool isBought(int slot) const;
    bool isAwardTaken() const { return data().intValue("hasreward") != 0; }
    bool isAwardReady() const { return data().intValue("buytimes") == m_awardThreshold && !isAwardTaken(); }

    std::vector<Slot> m_slots;
    RefPtr<ControlButton> m_awardButton;

private:
    void initialize() override;
    void onloadFont();
    void onloadSpecials();
    void fillSlot(Slot& slot, const Dictionary& offer);
    void onBuyClick(Node* sender);
    void deliverBonus(int itemId);
    void onReceiveClick();

    const Kind m_kind;
    RefPtr<Dictionary> m_data = makeRef<Dictionary>();
    int m_awardThreshold = 0;
    int m_awardCash = 0;
    RefPtr<Label> m_awardLabel;
    RefPtr<Label> m_timeLabel;
};

}  // namespace Tolvane
