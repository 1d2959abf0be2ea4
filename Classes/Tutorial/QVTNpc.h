#pragma once

#include "Tutorial/GuideView.h"
#include "View/Node/QVNpcSpinNode.h"

namespace Tolvane {

// The girl of the feature guides.
class QVTNpc : public GuideView {
public:
    // The numbers are the skeleton node's states.
    enum class Pose { Wait = 1, Walk = 2, Hello = 14, Look = 15 };

    void initSkin() override {
        m_figure = QVNpcSpinNode::create();
        setNPCState(Pose::Walk);
        setFigure(m_figure);
        GuideView::initSkin();
    }
    // Waiting and walking loop; the other two play once and then run the callback.
    void setNPCState(Pose pose, Callback* onEnd = nullptr) {
        const bool loops = pose == Pose::Wait || pose == Pose::Walk;
        m_isWalking = pose == Pose::Walk;
        m_figure->init(getNpcName(), static_cast<QVNpcSpinNode::State>(pose), loops, loops ? nullptr : onEnd);
    }

private:
    RefPtr<QVNpcSpinNode> m_figure;
};

}  // namespace Tolvane
