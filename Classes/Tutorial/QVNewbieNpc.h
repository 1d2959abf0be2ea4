#pragma once

#include "Tutorial/GuideView.h"
#include "View/Node/QVNpcSpinNode.h"

namespace Tolvane {

// The girl who leads through the newbie tutorial. She speaks through a bubble over her head, and a tap on her replays
// the last explanation.
class QVNewbieNpc : public GuideView {
public:
    void initSkin() override;
    void onClick() override;
    void setNPCState(QVNpcSpinNode::State state) { m_figure->init(getNpcName(), state, true); }
    QVNpcSpinNode* getNpcNode() const { return m_figure; }

    // "hide" and the empty key hide the bubble.
    void showTip(const std::string& key);
    // What she and her bubble cover of the stage.
    Rect getSpeakingArea() const;

private:
    void initTip();
    // Pops the bubble in, or stops it at its full size.
    void tipAction(bool pops);

    RefPtr<QVNpcSpinNode> m_figure;
    RefPtr<Node> m_bubble;
};

}  // namespace Tolvane
