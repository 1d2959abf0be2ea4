#pragma once

#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVMonkeyNode.h"

namespace Tolvane {

// A thief monkey that sits on a building, until it is driven off by hand or caught in a net. Either pays a reward.
class QVIsoMonkey : public QVIsoEntity {
public:
    static QVIsoMonkey* create() { return make<QVIsoMonkey>(); }
    QVIsoMonkey() { setClassName("QVIsoMonkey"); }

    // Marks the building as targeted, and sits down at the bottom corner of its footprint.
    void setCurBuilding(QVEntity* building);
    void initSkin() override;
    void dispose() override;

    using QVIsoEntity::checkOver;
    bool checkOver(int x, int y) const override;
    void onClick() override;
    ActionTools currentActionTools() override;
    void onFingerOver() override;
    void buyNeedSourceBack() override;

    // Lets another command be sent.
    void onFailed() { m_busy = false; }
    // The item whose picture stands for a reward of the server's.
    static std::string getItemIdFromReward(const Dictionary& reward);

private:
    using State = QVMonkeyNode::State;

    // The tile under it is not its own.
    void setMapTileOwnership() override {}
    bool isIn(State state) const;
    void play(State state);
    void onPlayComplete();
    void throwNet();
    void driveOff();
    void doSendCmd(const std::string& action, int dataId);
    void onSuccess(QVNetResult* result);
    void addReward(const Dictionary& reward);
    void initNpcTip();

    RefPtr<QVMonkeyNode> m_monkeyNode;
    RefPtr<QVEntity> m_curBuilding;
    RefPtr<Node> m_tipNode;       // the bubble over the cage
    RefPtr<Dictionary> m_reward;  // of an arrest, until the player collects it
    std::string m_sentAction;
    int m_userCash = 0;  // 1 when the net was bought with cash
    bool m_busy = false;
};

}  // namespace Tolvane
