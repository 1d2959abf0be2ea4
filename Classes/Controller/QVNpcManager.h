#pragma once

#include "Model/QVUserRecords.h"
#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;
class QVIsoPlayerNpc;
class QVIsoTruck;
class QVIsoUnmoveable;
class QVNetResult;

// Brings the visitors, the order truck and the gift building to the farm, and keeps what the truck has earned. A
// friend's farm gets the truck alone.
class QVNpcManager : public Shared<QVNpcManager> {
public:
    enum class Delivery { Letter = 1, Package, Compensation };

    bool init() override;

    // The game controller calls these when a farm has been built, and before it is left.
    void start();
    void stop();
    void onGameTick();

    // Visitors with an order. The second flag has no effect.
    void addNpc(bool walkIn, bool = false);
    void addNpc1(bool = false, bool = false);
    void addBanker();
    // Takes the order of a reply, if there is one, and places the order NPC unless she is still due.
    void addOrderSuc(QVNetResult* result);
    // Whether she stands on the farm, waiting.
    bool hasNpc(std::string_view = {}) const;
    void clickNpc();
    QVIsoPlayerNpc* getOrderNpc() const { return m_orderNpc; }
    QVIsoPlayerNpc* getOrderNpc1() const { return m_orderNpc1; }
    int getOrderNpcCount() const { return m_orderNpcCount; }
    bool getBankerIsInit() const { return m_bankerIsInit; }
    void setBankerIsInit(bool placed) { m_bankerIsInit = placed; }

    // The tutorial's guide, whose depth the order NPC takes over
    QVIsoEntity* getTnpc() const { return m_tutorialNpc; }
    void setTnpc(QVIsoEntity* guide);
    bool getNeedRender() const { return m_needRender; }
    void setNeedRender(bool need) { m_needRender = need; }

    // The truck. These do nothing while it is not on the map.
    void addTruck();
    // Whether it stands at its place.
    bool hasTruck() const;
    void clickTruck();
    void truckLeave();
    void truckRewardBack();
    void doTruckInputAnimation(std::vector<std::string> inputs);
    QVIsoUnmoveable* getorderBuilding() const { return m_orderBuilding; }
    void setorderBuilding(QVIsoUnmoveable* board);
    // During the tutorial the next truck drives in.
    bool getIsFirstTruck() const { return m_isFirstTruck; }
    void setIsFirstTruck(bool first) { m_isFirstTruck = first; }
    bool getisLeaving() const { return m_isLeaving; }
    void setisLeaving(bool away) { m_isLeaving = away; }

    // The truck's reward: there to get from the moment it drives off until it is unloaded.
    bool getcanGetReward() const { return m_canGetReward; }
    void setcanGetReward(bool can) { m_canGetReward = can; }
    QVUserOrder* gettruckRewardData() const { return m_truckReward; }
    void setTruckData(QVUserOrder* reward) { m_truckReward = reward; }
    bool hasTruckReward() const { return m_truckReward && !m_truckReward->order_output.empty(); }

    // The postman
    void addPostman(Delivery delivery);
    void doPostManAction();
    void compensationEnd();
    // Whether the thanks-letter book shows its message page.
    bool getGiveThankData() const { return m_giveThankData; }
    void setGiveThankData(bool give) { m_giveThankData = give; }

    // The gift building
    void addGiftBuild();
    QVIsoUnmoveable* _getGiftBuild() const;
    // Hands out the gift that was exchanged for gift cards.
    void getGiftCardReward();

private:
    void forgetAccount();
    void noticeGiftBox();
    void rewardCB(Ref* icon, QVIsoUnmoveable* building, Dictionary* reward);

    WeakPtr<QVIsoUnmoveable> m_orderBuilding;
    WeakPtr<QVIsoEntity> m_tutorialNpc;
    WeakPtr<QVIsoPlayerNpc> m_orderNpc;
    WeakPtr<QVIsoPlayerNpc> m_orderNpc1;
    WeakPtr<QVIsoTruck> m_truck;
    RefPtr<QVUserOrder> m_truckReward = makeRef<QVUserOrder>();
    int m_orderNpcCount = 0;
    bool m_isLeaving = false;
    bool m_canGetReward = false;
    bool m_giveThankData = false;
    bool m_isFirstTruck = false;
    bool m_needRender = false;
    bool m_bankerIsInit = false;
    bool m_npcWalkIn = false;
    bool m_giftBoxNoticed = false;
};

}  // namespace Tolvane
