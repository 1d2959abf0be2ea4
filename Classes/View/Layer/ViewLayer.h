#pragma once

#include "View/Layer/Containers.h"

namespace Tolvane {

// A layer of map views, in which those out of sight cost next to nothing. A view that its visit has culled falls
// asleep: the layer notes its display rectangle and does not touch it again until that comes into sight, or until the
// view changes and so wakes itself.
class ViewLayer : public ContainerLayer {
public:
    // The children of any layer, in their order, without the sleepers whose rectangles do not meet the area.
    static Children::List childrenNear(const Node& layer, const Rect& area);
    // Without any sleeper: every visible child is among them.
    static Children::List wakefulChildren(const Node& layer);

    void wake(const Node* child);

    void removeChild(Node* child, bool cleanup = true) override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;

private:
    struct Sleeper {
        const Node* node = nullptr;  // only compared
        Rect box;
    };

    template <class OnSleeper, class OnOther>
    void walk(const Rect& area, OnSleeper onSleeper, OnOther onOther) const;

    // In the order of the children. Where that has changed, the rest count as awake until the next visit.
    std::vector<Sleeper> m_sleepers;
    std::vector<Sleeper> m_nextSleepers;  // filled during a visit; keeps its room from frame to frame
};

// The map views, each under its data id.
class QVLayerBuilding : public ViewLayer {};

}  // namespace Tolvane
