#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// A living fruit tree: one of its three sizes, bare or in blossom.
class QVFruitNode : public QVSkeletonNode {
public:
    enum class State { None, Stage1, Stage2, Stage3, Stage1Half, Stage2Half, Stage3Half };

    static QVFruitNode* create() { return make<QVFruitNode>(); }

    bool setState(const std::string& skin, State state);
    State getState() const { return m_state; }

private:
    bool tagsAnimation() const override { return true; }
    State m_state = State::None;
};

}  // namespace Tolvane
