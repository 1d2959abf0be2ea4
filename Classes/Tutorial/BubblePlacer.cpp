/*
 * Looks for a spot where a box of words covers nothing important. Each call gathers the boxes to
 * keep clear, then tries the wanted place, the place kept from an earlier search, and at last a
 * grid over the window. A failed grid search is not repeated at once, because it tests many places
 * against every box.
 */
#include "Tutorial/BubblePlacer.h"

#include <algorithm>

#include "Scene/Director.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/UIUtil.h"
#include "View/Layer/ContainerTag.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr float kSearchStep = 24;           // points between the places tried
constexpr int kFramesBetweenSearches = 10;  // while no place is free
// An arrow 40 high whose box starts at y 100 reserves y 40 to 140: the origin drops by 60 and the
// height becomes 100.
constexpr float kArrowReach = 1.5f;         // what the arrow points at lies this many of its heights under it
// A picture at least this share of the window is a background or a frame.
constexpr float kBackgroundShare = 1.f / 6;
constexpr int kHolders[] = {ContainerTag::kHud, ContainerTag::kPopup};

Rect window() {
    return {{}, Director::shared()->getWinSize()};
}

// The box comes already clipped to the window, so one that lies outside has no size and is dropped
// first. Only pictures are judged by area; a label or button counts however large it is.
bool mustStayInSight(const Node& node, const Rect& box) {
    if (box.size.width <= 0 || box.size.height <= 0) return false;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return label->getOpacity() > 0 && !label->getString().empty();
    }
    if (dynamic_cast<const ControlButton*>(&node)) return node.getOpacity() > 0;
    if (!dynamic_cast<const Sprite*>(&node) && !dynamic_cast<const NineSliceSprite*>(&node)) return false;
    const Rect all = window();
    return node.getOpacity() > 0 &&
           box.size.width * box.size.height < all.size.width * all.size.height * kBackgroundShare;
}

// An invisible node ends the descent, as its children are not drawn either. A node that merely
// fails the test is still searched, so the texts on a background are found.
void collect(const Node& node, const Rect& inside, std::vector<Rect>& found) {
    if (!node.isVisible()) return;
    const Rect box = node.worldBoundingBox().intersection(inside);
    if (mustStayInSight(node, box)) found.push_back(box);
    for (const Node* child : node.getChildren()) collect(*child, inside, found);
}

// Where things overlap each other their shared area is counted twice, so the sum is good only for
// comparing with zero.
float coveredBy(const Rect& place, const std::vector<Rect>& things) {
    float covered = 0;
    for (const Rect& thing : things) {
        if (!place.intersects(thing)) continue;
        const Rect both = place.intersection(thing);
        covered += both.size.width * both.size.height;
    }
    return covered;
}

}  // namespace

std::vector<Rect> BubblePlacer::whatMustStayInSight() {
    const Rect inside = window();
    std::vector<Rect> found;
    for (const int holder : kHolders) {
        if (const Node* layer = UIUtil::getContainerByTag(holder)) collect(*layer, inside, found);
    }
    const Node* animations = UIUtil::getContainerByTag(ContainerTag::kAnimation);
    const Node* arrow = animations ? animations->getChildByTag(ContainerTag::kAnimation) : nullptr;
    if (arrow && arrow->isVisible()) {
        Rect reach = arrow->worldBoundingBox();
        reach.origin.y -= reach.size.height * kArrowReach;
        reach.size.height *= 1 + kArrowReach;
        found.push_back(reach.intersection(inside));
    }
    return found;
}

std::optional<Point> BubblePlacer::place(const Rect& wanted) {
    const std::vector<Rect> things = whatMustStayInSight();
    if (coveredBy(wanted, things) == 0) {
        m_kept.reset();
        return wanted.origin;
    }
    const Rect all = window();
    if (m_kept) {
        // Rebuilt with the present size, which may have grown since the place was found and so
        // reach past the window or over something.
        const Rect kept{*m_kept, wanted.size};
        const bool isInside = all.contains(kept.origin) && all.contains({kept.maxX(), kept.maxY()});
        if (isInside && coveredBy(kept, things) == 0) return m_kept;
        m_kept.reset();
    }
    // After a failed search the count is 10, so the next ten calls that get here return none and
    // the eleventh searches again.
    if (m_framesToSearch-- > 0) return {};

    // The free place nearest to her head.
    std::optional<Point> nearest;
    const auto consider = [&](Point corner) {
        // The distance is compared first to save the costlier test of cover; of two places equally
        // near, the earlier one stays.
        if (nearest && corner.distanceTo(wanted.origin) >= nearest->distanceTo(wanted.origin)) return;
        if (coveredBy({corner, wanted.size}, things) == 0) nearest = corner;
    };
    const float right = std::max(0.f, all.size.width - wanted.size.width);
    const float top = std::max(0.f, all.size.height - wanted.size.height);
    // The last step is cut to the edge, so that places flush with it are tried: with right at 100,
    // x runs 0, 24, 48, 72, 96, 100. With no room to spare, only 0 is tried.
    for (float y = 0;; y = std::min(top, y + kSearchStep)) {
        for (float x = 0;; x = std::min(right, x + kSearchStep)) {
            consider({x, y});
            if (x >= right) break;
        }
        if (y >= top) break;
    }
    m_kept = nearest;
    m_framesToSearch = nearest ? 0 : kFramesBetweenSearches;
    return nearest;
}

}  // namespace Tolvane
