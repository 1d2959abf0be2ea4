#pragma once

#include "Tutorial/GuideView.h"
#include "View/Node/QVBushNode.h"

namespace Tolvane {

// The neighbour, who walks onto the farm during the newbie tutorial and waits to be tapped.
class QVBushNpc : public GuideView {
public:
    QVBushNpc();

    void initSkin() override;
    void onClick() override;
    void setNPCState(const std::string& name, QVBushNode::State state);

private:
    RefPtr<QVBushNode> m_figure;
};

}  // namespace Tolvane
