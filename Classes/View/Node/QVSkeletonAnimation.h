#pragma once

#include "Prelude.h"
#include "Skeleton/SkeletonAnimation.h"

namespace Tolvane {

// A skeleton that rests while it cannot be seen, and that measures itself by its bones.
class QVSkeletonAnimation : public SkeletonAnimation {
public:
    // None when the skeleton cannot be read. Its data is shared through QVSkeletonDataManager.
    static QVSkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);
    using SkeletonAnimation::SkeletonAnimation;

    // On by default. Whoever waits for the end of an animation turns it off, so that the end comes off screen too.
    virtual bool getVisibleStop() const { return m_visibleStop; }
    virtual void setVisibleStop(bool stop);
    // True when the node hangs in a scene and nothing between the two is hidden.
    static bool getNodeVisible(const Node* node);

    // The box round the origin and the bones after the last advance; empty before the first, unless initSize() ran.
    const Rect& getExtent() const { return m_extent; }
    void initSize() { measure(&SkeletonAnimation::getBoneSetupPosition); }

    void update(float seconds) override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;

private:
    void rest();
    void endRest();
    void measure(Point (SkeletonAnimation::*positionOf)(int bone) const);

    bool m_visibleStop = true;
    bool m_isResting = false;
    Rect m_extent;
};

}  // namespace Tolvane
