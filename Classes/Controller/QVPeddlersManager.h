#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;
class QVIsoPlayerNpc;
class QVNetResult;

// What the peddler is doing. An errand goes: open, busy, available, busy, finish, cool.
namespace PeddlerState {

inline constexpr char kOpen[] = "IS_OPEN";           // waits to be sent
inline constexpr char kBusy[] = "IS_BUSY";           // is away
inline constexpr char kAvailable[] = "IS_AVAIABLE";  // has offers
inline constexpr char kFinish[] = "IS_FINISH";       // has left a batch at the stall
inline constexpr char kCool[] = "IS_COOL";           // rests
inline constexpr char kClose[] = "IS_CLOSE";         // his service time is over

}  // namespace PeddlerState

// Runs the peddler, who looks for goods on the player's behalf and sells one of up to three batches of them.
class QVPeddlersManager : public Shared<QVPeddlersManager> {
public:
    static constexpr int kRestSeconds = 7200;

    bool init() override;

    // These two bracket a stay on the own farm.
    void start();
    void stop();
    // A tap on the peddler or on his stall; the view may be none.
    void onClick(QVIsoEntity* tapped = nullptr);

    // The state
    const std::string& getState() const { return m_state; }
    void setState(std::string_view state) { m_state = state; }
    // Derives it from the data.
    void setPeddlerState();
    bool isFinish() const;
    bool isAvaiable() const;
    bool isOpen() const;
    bool isClose() const;
    bool isCool() const { return getRestSecondsLeft() > 0; }
    bool isAtService() const { return getServiceSecondsLeft() > 0; }
    bool getIsActivate() const { return m_isActivated; }
    void setIsActivate(bool activated) { m_isActivated = activated; }

    // The data; none until the player has first spoken to him.
    Dictionary* getPeddlersData() const { return m_data; }
    void setPeddlersData(Dictionary* data) { m_data = data; }
    // Records of "id", "cnt" and "price".
    Array* getOffers() const { return data().array("selectItem"); }
    // Days of service: their price in cash.
    const Dictionary& getServicePrices() const { return data().section("buyTimeData"); }
    int getRestSecondsLeft() const;
    int getServiceSecondsLeft() const;

    // What the dialogs ask for. Offers and choices are numbered from 1.
    void initData();
    void gotoSearchItem(const std::string& itemId);
    void gotoBuyItem(const Dictionary* offer, int number);
    void doNoChooseAction();
    void gotoBuyTime(const std::string& days, int choice);

    // The peddler's view calls this as he sets off.
    void sendCommandAction();
    // He turns back once his walk has ended and the server has answered: the first of the two sets this.
    bool getCanBack() const { return m_canBack; }
    void setCanBack(bool canBack) { m_canBack = canBack; }
    QVIsoPlayerNpc* getPeddler() const { return m_peddler; }
    // Where a collected batch flies from.
    QVIsoEntity* getBuilding() const { return m_building; }
    void setBuilding(QVIsoEntity* building);

    // The dialogs
    static void openBeginPopup();
    static void openIntroPop();
    static void openChooseItemPopup();
    static void openBackPopup();
    static void openCoolPopup();
    static void openBuyTimesPopup();

private:
    const Dictionary& data() const { return Dictionary::orEmpty(m_data); }
    void forgetAccount();
    void addPeddlersNpc();
    void startTicking();
    void stopTicking();
    void onTick();

    void setOff();
    void onSearched(QVNetResult* result);
    void onBought(QVNetResult* result);
    void comeBack();
    void collectBatch(QVIsoEntity* tapped);
    void clearGoods();

    RefPtr<Dictionary> m_data;
    std::string m_state;
    bool m_isActivated = false;
    bool m_canBack = false;
    std::string m_searchedItem;
    int m_offerNumber = 0;
    WeakPtr<QVIsoPlayerNpc> m_peddler;
    WeakPtr<QVIsoEntity> m_building;
};

}  // namespace Tolvane
