#pragma once

#include <map>
#include <set>

#include "View/Dlg/SharedDialog.h"
#include "Widget/ControlEvent.h"

namespace Tolvane {

class QVIsoEntity;
class QVNetResult;
class QVUserOrder;

// The order board: up to nine cards, and the goods and pay of the selected one. The order on card i has the data id
// i + 1. It also replaces deleted orders once their wait is over, which goes on while it is closed.
class OrderCarLayer : public SharedDialog<OrderCarLayer> {
public:
    OrderCarLayer();

    // The map view that completes an order after the missing-resources dialog.
    QVIsoEntity* getbuilding() const { return m_building; }
    void setbuilding(QVIsoEntity* board);

    // The data ids of the orders that wait for a replacement; the board on the map enters them.
    std::set<int>& getAddNewSuc() { return m_refills; }
    // The board on the map calls it, whether the dialog is open or not.
    void onGameTick() override;
    void addNewOrder(int dataId);

    void updateSendBtnEnable(bool enabled);
    void effectTruckButton();
    // Whether the player has the card's goods. If not, `showDialog` offers the rest in this dialog's place.
    bool itemEnough(int index, bool showDialog);
    // How long a deleted order's slot stays empty at the player's level.
    static int getNeedTime();
    static const std::vector<RefPtr<QVUserOrder>>& getOrderList();

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

private:
    // What the right-hand side shows.
    enum class Panel { Hint, Order, Wait };
    // A card that is drawn again shows a ticket for ore orders only.
    enum class Drawing { Fresh, Refreshed };

    static constexpr int kNoCard = -1;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void dispose() override { m_cards.clear(); }

    // OrderCarLayerCards.cpp
    void buildCards();
    void drawCard(int index, Drawing drawing);
    void refreshCard(int index);
    bool isOnCard(int index, const Touch& touch) const;
    void pressCard(bool pressed);
    static void mpublicAction(Node& card);
    void showSelectedOrder();
    void orderInput();
    void showPanel(Panel panel);
    void showCountdown(const QVUserOrder& order);
    void onInputBtn(ControlButton* button, ControlEvent event);

    static QVUserOrder* orderAt(int index);
    static bool isLesson();
    void updateSendBtnTwink();
    void calmSendButton();
    void onCarClick();
    void onTrashClick();
    void onEnergyClick();
    void onClosedClick();
    void finishSuccess(QVNetResult* result);
    void buySuccess(int dataId, QVNetResult* result);
    void addSuccess(QVNetResult* result);
    bool isBeingReplaced(const QVUserOrder& order) const;

    RefPtr<Sprite> m_goldSprite;
    RefPtr<Sprite> m_starSprite;
    RefPtr<Label> m_goldLabel;
    RefPtr<Label> m_starLabel;
    RefPtr<Label> m_waitLabel;
    RefPtr<Label> m_timeLabel;
    RefPtr<Label> m_priceLabel;
    RefPtr<Label> m_detailsLabel;
    RefPtr<ControlButton> m_sendButton;
    Point m_sendButtonScale{1, 1};  // as the layout sets it; a pulse ends there
    RefPtr<ControlButton> m_trashButton;
    RefPtr<ControlButton> m_buyButton;
    RefPtr<Node> m_inputs;
    std::vector<RefPtr<Sprite>> m_cards;  // empty until the first show

    WeakPtr<QVIsoEntity> m_building;
    std::set<int> m_refills;
    // The orders whose replacement is paid for and not yet here, by data id, with the wait that was cut short: that
    // wait shows on without a second offer, even after a reply that was lost.
    std::map<int, int> m_replacing;
    int m_selected = 0;
    int m_touchedCard = kNoCard;
    bool m_isCardPressed = false;
};

}  // namespace Tolvane
