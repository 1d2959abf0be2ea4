#pragma once

#include "View/Dlg/GameUIFactory.h"
#include "View/Dlg/Newspaper/DailyDeal.h"

// What fills a quarter of the newspaper's spread.
namespace Tolvane {

// A cell takes no touches: the newspaper tells a tap from a page turn, and passes the tap on.
class NewspaperCell : public GameUIFactory {
public:
    using GameUIFactory::GameUIFactory;

    // Reads the layout into the holder, hidden.
    void placeIn(Node* holder);
    virtual void onCellClick() = 0;

    bool isPressed = false;
};

// One player's offer; a tap leads to the seller's market.
class QVNewspaperItem : public NewspaperCell {
public:
    QVNewspaperItem() : NewspaperCell("newspaperItemRender.ccbi", "QVNewspaperItem", PopupTag::kNewspaper) {}

    // False for goods that the game does not know.
    bool setNewspaperItem(const Dictionary& offer);
    void onCellClick() override;

private:
    void bind(LayoutBindings& layout) override;

    RefPtr<Sprite> m_itemImage;
    RefPtr<Sprite> m_discountTipSp;
    RefPtr<Label> m_coin;
    RefPtr<Label> m_count;
    RefPtr<Label> m_name;
    RefPtr<Label> m_itemName;
    int m_sellerUid = 0;
};

// The daily deal.
class QVSpecialItem : public NewspaperCell {
public:
    QVSpecialItem() : NewspaperCell("specialItemRender.ccbi", "QVSpecialItem", PopupTag::kSpecialItem) {}

    void setSpecialItem(const DailyDeal& deal);
    void startCountdown();
    void stopCountdown();
    void onCellClick() override;

private:
    void bind(LayoutBindings& layout) override;
    void SpecialNewsFuc();
    void okBuyGoods() { m_deal.buy(); }

    RefPtr<Node> m_details;
    RefPtr<Sprite> m_image;
    RefPtr<Label> m_count;
    RefPtr<Label> m_time;
    RefPtr<Label> m_oldPrice;
    RefPtr<Label> m_price;
    DailyDeal m_deal;
};

// Leads to the limited sale.
class QVGotoFacebookItem : public NewspaperCell {
public:
    static constexpr char kActivity[] = "LimitActivity";

    QVGotoFacebookItem() : NewspaperCell("facebookItemRender.ccbi", "QVGotoFacebookItem", PopupTag::kAdvertiseItem) {}

    void onCellClick() override;

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;

    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_title;
};

// Leads to the activities in which all players take part.
class QVNewsAdvertiseItem : public NewspaperCell {
public:
    QVNewsAdvertiseItem() : NewspaperCell("specialItemRender.ccbi", "QVNewsAdvertiseItem", PopupTag::kAdvertiseItem) {}

    void onCellClick() override;

private:
    void bind(LayoutBindings& layout) override { layout.member("m_pActivityBg", m_picture); }
    void initialize() override { m_picture->setVisible(true); }

    RefPtr<Node> m_picture;
};

}  // namespace Tolvane
