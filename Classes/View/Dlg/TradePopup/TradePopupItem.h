#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

class QVUserTrade;
struct TradeCell;

enum class TradeCellKind { None = -1, Empty, Selling, Sold, BuyLock, FacebookLock };

// One stall of the market, and what a tap on it does.
class TradePopupItem : public QVCellBase {
public:
    TradePopupItem() : QVCellBase("tradeItem.ccbi") {}

    // Notes Bush as the buyer of an offer that the session lists as bought by him.
    static TradeCellKind getType(const TradeCell* cell);

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void drawEmpty();
    void drawSelling(const QVUserTrade& offer);
    void drawSold(const QVUserTrade& offer);
    void drawFacebookLock();

    void onClickBtn(ControlButton* sender);
    void inviteFriends();

    RefPtr<Node> m_emptyBoxLayer;
    RefPtr<Label> m_emptyBoxTxT;

    RefPtr<Node> m_sellingBoxLayer;
    RefPtr<Sprite> m_sellingItemSp;
    RefPtr<Label> m_sellingBoxNumTxT;
    RefPtr<Sprite> m_discountTipSp;
    RefPtr<Node> m_paperSp;
    RefPtr<Node> m_sellingBoxCanBuyLayer;
    RefPtr<Label> m_sellingBoxPriceTxT;
    RefPtr<Node> m_sellingBoxUnLvLayer;
    RefPtr<Label> m_sellingBoxInfoTxT;

    RefPtr<Node> m_selledBoxLayer;
    RefPtr<Sprite> m_selledBoxImg;
    RefPtr<Label> m_UidBoxNumTxT;
    RefPtr<Node> m_takings;
    RefPtr<Label> m_selledBoxPriceTxT;

    RefPtr<Node> m_buyBoxLayer;
    RefPtr<Label> m_buyBoxPriceTxT;
    RefPtr<Node> m_addFriendBuyBoxLayer;
    RefPtr<Label> m_fbTxT;

    int m_row = 0;
};

}  // namespace Tolvane
