#pragma once

#include <map>

#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;
class QVNetResult;
class QVTrainOrderLayer;
class QVUserOrder;

// Knows the train of the farm on screen, and loads its boxes. A box is an order whose output is empty once it is
// loaded.
class QVTrainOrderUtil : public Shared<QVTrainOrderUtil> {
public:
    enum class Text { Cargo = 1, Reward };

    // How long the train waits to be loaded.
    static constexpr int kStaySeconds = 54000;

    // Cargo gives "itemId" and "needNum". A reward gives its pairs, with an "item" as one piece of "packageReward".
    static Dictionary* parseCargoStr(std::string_view text, Text kind);
    // The box's picture.
    static std::string getCargoType(const QVUserOrder* box);
    // None beyond the list.
    static QVUserOrder* boxAt(int index);
    static bool isLoaded(const QVUserOrder* box);

    static bool isTrainLeaving();
    // Whether the visited friend has asked for help with a box that is still open.
    static bool needHelp();
    static bool hasOrderData();

    // Loads the selected box. With `useCash` the player has already paid for what is missing.
    void loadCargo(bool useCash);
    // From sending a load until its reply
    bool isLoading(const QVUserOrder* box) const;
    bool isLoadingAny() const { return !m_pendingLoads.empty(); }
    // A farm that is built anew shows what the server has, so nothing is refunded.
    void dropPendingLoads() { m_pendingLoads.clear(); }

    // Tells the server that the own train has left unloaded, and takes the next one from the reply.
    static void giveUp(bool byPlayer, Callback* onDone = nullptr);
    static void takeNextTrain(const Dictionary& data);
    // Flies each entry of a reward on its own.
    void flyEach(const Dictionary& reward, Point start = {});

    int getselectIndex() const { return m_selectIndex; }
    void setselectIndex(int index) { m_selectIndex = index; }
    // The station, through which rewards are credited.
    QVIsoEntity* getbuilding() const { return m_building; }
    void setbuilding(QVIsoEntity* station);
    bool getorderDataExist() const { return m_orderDataExists; }
    void setorderDataExist(bool exists) { m_orderDataExists = exists; }
    // The dialog, while it is open.
    void settrainLayer(QVTrainOrderLayer* dialog);

private:
    // What a load has cost, in case it does not count.
    struct PendingLoad {
        int itemId = 0;
        int itemCount = 0;
        int usePoint = 0;
    };

    Point positionOf(int index) const;
    void doFinishAction(QVNetResult* result);
    void giveReawrds(std::string_view reward, int index);

    std::map<int, PendingLoad> m_pendingLoads;  // by the box's data id
    WeakPtr<QVIsoEntity> m_building;
    WeakPtr<QVTrainOrderLayer> m_dialog;
    int m_selectIndex = 0;
    bool m_orderDataExists = false;
};

}  // namespace Tolvane
