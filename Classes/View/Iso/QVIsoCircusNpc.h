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
    void move2circus();

    void initSkin() override;
    void dispose() override;
    void onClick() override;

private:
    void walk(Action* firstLeg, Action* secondLeg, void (QVIsoCircusNpc::*onArrival)());
    void initNpcTip();
    void resetNpcState();

    RefPtr<QVNpcSpinNode> m_spinNode;
    bool m_isWaiting = false;  // he takes taps, from the moment that he sets out
};

}  // namespace Tolvane
