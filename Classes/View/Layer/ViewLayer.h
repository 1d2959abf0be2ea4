#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "View/Layer/Containers.h"

namespace Tolvane {

// A layer of map views, in which those out of sight cost next to nothing. A view that its visit has culled falls
// asleep: the layer notes its display rectangle and does not touch it again until that comes into sight, or until the
// view changes and so wakes itself. A view that only its culling box keeps from being drawn rests the same way, but
// stays among the wakeful children, which are ticked and stand in the pets' way.
class ViewLayer : public ContainerLayer {
public:
    // What wakefulChildren gives: the children in their order, held while it lasts, so that a walk over them may
    // remove any of them.
    class Wakeful {
    public:
        Wakeful(Children held, std::shared_ptr<const std::vector<Node*>> children)
            : m_held(std::move(held)), m_children(std::move(children)) {}
        const std::vector<Node*>& children() const { return *m_children; }
        auto begin() const { return m_children->begin(); }
        auto end() const { return m_children->end(); }

    private:
        Children m_held;
        std::shared_ptr<const std::vector<Node*>> m_children;
    };

    // The children of any layer, in their order, without the sleepers whose rectangles do not meet the area.
    static Children::List childrenNear(const Node& layer, const Rect& area);
    // Without any sleeper: every visible child is among them. The views' ticks and the pets' depth step ask for them
    // each frame, so a view layer keeps them while its children and its sleepers stay the same.
    static Wakeful wakefulChildren(const Node& layer);

    void wake(const Node* child);

    void removeChild(Node* child, bool cleanup = true) override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;

private:
    struct Sleeper {
        const Node* node = nullptr;  // only compared
        Rect box;
        bool rests = false;  // visible and awake, only not visited while out of sight
    };

    template <class OnSleeper, class OnOther>
    void walk(const Rect& area, OnSleeper onSleeper, OnOther onOther) const;

    std::shared_ptr<const std::vector<Node*>> keptWakefulChildren() const;

    // In the order of the children. Where that has changed, the rest count as awake until the next visit.
    std::vector<Sleeper> m_sleepers;
    std::vector<Sleeper> m_nextSleepers;  // filled during a visit; keeps its room from frame to frame

    // The wakeful children, as they were at that many changes of the children; none after a change of the sleepers.
    mutable std::shared_ptr<const std::vector<Node*>> m_wakeful;
    mutable std::uint64_t m_wakefulAtChanges = 0;
};

// The map views, each under its data id.
class QVLayerBuilding : public ViewLayer {};

}  // namespace Tolvane
