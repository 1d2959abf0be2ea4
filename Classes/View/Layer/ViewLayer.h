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

    void addChild(Node* child, int zOrder, int tag) override;
    using ContainerLayer::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;

protected:
    void childrenSorted(const std::vector<const Node*>* moved) override;

private:
    // A child, and the rectangle that must meet the sight for it to be visited: everywhere while it is awake.
    struct Noted {
        Node* node = nullptr;  // a child, held by the list of children
        Rect box;
    };

    // The wakeful children follow the children's order from sort to sort: those that moved are taken out and put
    // back by their drawing order. Where that cannot tell their place (two in the same order) they are listed again
    // from the children when next asked for.
    void putInPlace(Noted child);
    void followChildren() const;
    void forget(const Node* child);
    void gatherSleepers(const Rect& sight);
    std::shared_ptr<const std::vector<Node*>> keptWakefulChildren() const;

    // Every child is in one of the two lists. The wakeful ones are in the children's order, unless m_outOfOrder:
    // the awake ones and those that rest out of sight, which are visited once their box meets the sight.
    mutable std::vector<Noted> m_wakeful;
    mutable bool m_outOfOrder = false;
    mutable std::uint64_t m_wakefulChanges = 0;  // of the wakeful children or their order
    // Hidden, and not visited until their display rectangles meet the sight; in no order. Those far off do not meet
    // the reach, the sight grown by half its size, and are not looked at again while the sight stays within it.
    std::vector<Noted> m_sleepers;
    std::vector<Noted> m_farSleepers;
    Rect m_reach;
    // Filled during a visit, and kept for their room.
    std::vector<Noted> m_walk;
    std::vector<const Node*> m_inSight;  // of the walk, read ahead of their visits
    std::vector<Noted> m_fallen;
    std::vector<const Node*> m_woken;  // by the sight in this visit, and so no longer sleepers

    // What wakefulChildren gives, as it was at that many changes.
    mutable std::shared_ptr<const std::vector<Node*>> m_kept;
    mutable std::uint64_t m_keptAtChanges = ~std::uint64_t{0};
};

// The map views, each under its data id.
class QVLayerBuilding : public ViewLayer {};

}  // namespace Tolvane
