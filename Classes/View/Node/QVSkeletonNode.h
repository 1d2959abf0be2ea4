#pragma once

#include <optional>

#include "View/Node/QVNode.h"

namespace Tolvane {

class QVSkeletonAnimation;

// The base of the nodes that own one skeleton and switch it between named animations. The skeleton is made on first use
// from the files that its skin names; while they are missing, setting a state answers false.
class QVSkeletonNode : public QVNode {
public:
    // The tag of the animation among the node's children, on the kinds whose owners look it up.
    static constexpr int kAnimationTag = 110;

    // The default size stands in while there is no skeleton, or none that has been measured.
    explicit QVSkeletonNode(Size defaultSize = {});
    ~QVSkeletonNode() override;

    // Whether both files of the skin are there.
    static bool skeletonExists(const std::string& skin);

    QVSkeletonAnimation* getAnimation() const { return m_animation; }
    virtual float getWidth() const;
    virtual float getHeight() const;
    float getMinX() const { return extent().minX(); }
    float getMinY() const { return extent().minY(); }

    // Also lets go of the callback, which usually holds the node's owner.
    void cleanup() override;

protected:
    // The entry for a state in a table of animation names; empty for a state beyond it.
    template <class State, std::size_t count>
    static std::string_view nameOf(State state, const std::string_view (&names)[count]) {
        const auto index = static_cast<std::size_t>(state);
        return index < count ? names[index] : std::string_view();
    }

    // Starts an animation from the setup pose.
    bool play(const std::string& skin, std::string_view animation, bool loop, float speed = 1);
    // Makes the skeleton unless there is one.
    bool loadAnimation(const std::string& skin);
    void dropAnimation();
    // Called at the end of every loop or single play. By default it runs the callback.
    virtual void onAnimationComplete(int loopCount);
    // Whether the animation gets kAnimationTag, and an anchor of its own; both are asked once, when it is made.
    virtual bool tagsAnimation() const { return false; }
    virtual std::optional<Point> animationAnchor() const { return {}; }

    // Keeps the callback in place of the last one. With one, the animation goes on off screen until it has run.
    void awaitEnd(Callback* callback);
    void runCallback();

    RefPtr<QVSkeletonAnimation> m_animation;
    RefPtr<Callback> m_callback;

private:
    Rect extent() const;

    const Size m_defaultSize;
};

}  // namespace Tolvane
