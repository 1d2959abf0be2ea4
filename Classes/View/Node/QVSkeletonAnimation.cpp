/*
 * Advances a skeleton only while it can be seen, and measures its bones after each advance. A
 * hidden skeleton normally stays scheduled and looks again at each update; under a hidden
 * QVIsoSprite it leaves the schedule, and visit() or setVisibleStop(false) puts it back.
 */
#include "View/Node/QVSkeletonAnimation.h"

#include <algorithm>

#include "Ext/QVSkeletonDataManager.h"
#include "Scene/NodeCast.h"
#include "Scene/Scene.h"
#include "View/Iso/QVIsoSprite.h"

namespace Tolvane {

QVSkeletonAnimation* QVSkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale) {
    return make<QVSkeletonAnimation>(QVSkeletonDataManager::shared()->getSkeletonData(jsonFile, atlasFile, scale));
}

bool QVSkeletonAnimation::getNodeVisible(const Node* node) {
    for (; node && node->isVisible(); node = node->getParent()) {
        // The top of the chain must be a scene, so a visible tree that hangs in none counts as
        // unseen.
        if (!node->getParent()) return nodeCast<Scene>(node) != nullptr;
    }
    return false;
}

void QVSkeletonAnimation::setVisibleStop(bool stop) {
    m_visibleStop = stop;
    // A resting skeleton gets no updates in which to notice the change, so it is scheduled again
    // here.
    if (!stop) endRest();
}

void QVSkeletonAnimation::update(float seconds) {
    if (m_visibleStop && !getNodeVisible(this)) return rest();
    const RefPtr<Node> self(this);  // the listener may remove this node
    SkeletonAnimation::update(seconds);
    measure(&SkeletonAnimation::getBonePosition);
}

void QVSkeletonAnimation::visit(Renderer& renderer, const Affine& parentToScreen) {
    endRest();
    SkeletonAnimation::visit(renderer, parentToScreen);
}

// A culled map view comes back in a visit, so until then its skeleton need not even look.
void QVSkeletonAnimation::rest() {
    // Looks for the nearest hidden node, starting with this one.
    const Node* hidden = this;
    while (hidden && hidden->isVisible()) hidden = hidden->getParent();
    m_isResting = nodeCast<QVIsoSprite>(hidden) != nullptr;
    if (m_isResting) unscheduleUpdate();
}

void QVSkeletonAnimation::endRest() {
    // The exchange schedules only after a rest, not at every visit.
    if (std::exchange(m_isResting, false)) scheduleUpdate();
}

void QVSkeletonAnimation::measure(Point (SkeletonAnimation::*positionOf)(int bone) const) {
    // Both corners start at the origin, so the box includes it: bones at x 20 and 50 give a width
    // of 50, not 30.
    Point low;
    Point high;
    for (int bone = 0; bone < getBoneCount(); ++bone) {
        const Point position = (this->*positionOf)(bone);
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    m_extent = {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace Tolvane
