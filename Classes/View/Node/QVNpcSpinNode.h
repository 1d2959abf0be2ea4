#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// A person or vehicle that visits the farm. The end of a cheer or of a delivery is posted as "NPCSTATEOVER".
class QVNpcSpinNode : public QVSkeletonNode {
public:
    enum class State {
        Cheer,
        Wait,
        Walk,
        Idle,
        Back,
        Go,
        Rest,
        Wait1,
        Up,
        Down,
        PutGiftBox,
        PutLetter,
        SendGiftBox,
        SendLetter,
        GuideIdle1,
        GuideIdle2,
        Talk
    };

    static QVNpcSpinNode* create() { return make<QVNpcSpinNode>(); }

    // The callback is the guide girl's: it runs at the end of one of her two guide idles while a guide is on.
    using QVSkeletonNode::init;
    virtual bool init(std::string name, State state, bool loop, Callback* callback = nullptr);
    bool setState(State state, bool loop);
    float getWidth() const override;
    float getHeight() const override;
    State getState() const { return m_state; }

private:
    std::string animationName() const;
    void onAnimationComplete(int loopCount) override;

    std::string m_name;
    bool m_listens = false;
    State m_state = State::Cheer;
};

}  // namespace Tolvane
