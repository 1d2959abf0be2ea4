#pragma once

#include "View/Iso/QVIsoPlayerNpc.h"

namespace Tolvane {

// The circus owner. He walks from the circus to the home and waits there under a bubble; a tap opens his introduction
// and sends him back.
class QVIsoCircusNpc : public QVIsoPlayerNpc {
public:
    static QVIsoCircusNpc* create() { return make<QVIsoCircusNpc>(); }
    QVIsoCircusNpc() : QVIsoPlayerNpc(0) {}

    void move2achiBuilding();
    // Nothing for a visitor without a record, which has nowhere to go back to.
    void move2circus();

    // His picture, made by initSkin().
    QVNpcSpinNode* getcircusNpcSpinNode() const { return m_spinNode; }
    void setcircusNpcSpinNode(QVNpcSpinNode* node) { m_spinNode = node; }
    // He stands still and looks about.
    void npcIdle();
    void onCompleteFunc() { npcIdle(); }

    void initSkin() override;
    // Also takes him off the map.
    void dispose() override;
    void onClick() override;

private:
    void walk(Action* firstLeg, Action* secondLeg, void (QVIsoCircusNpc::*onArrival)());
    void initNpcTip();
    void resetNpcState();

    RefPtr<QVNpcSpinNode> m_spinNode;
    bool m_isWaiting = false;  // he takes taps, from the moment that he sets out
    bool m_isLeaving = false;  // taking himself off the map
};

}  // namespace Tolvane
