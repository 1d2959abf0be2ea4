/*
 * Makes a node's skeleton on demand and passes its ends on to a stored callback. Subclasses start
 * an animation with play() and hand the callback to awaitEnd(); the skeleton's listener then calls
 * onAnimationComplete(), which they may override to decide when the callback runs.
 */
#include "View/Node/QVSkeletonNode.h"

#include "Core/Files.h"
#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {

QVSkeletonNode::QVSkeletonNode(Size defaultSize) : m_defaultSize(defaultSize) {}

QVSkeletonNode::~QVSkeletonNode() = default;

bool QVSkeletonNode::skeletonExists(const std::string& skin) {
    return files::exists(skin + ".json") && files::exists(skin + ".atlas");
}

float QVSkeletonNode::getWidth() const {
    const float width = extent().size.width;
    return width > 0 ? width : m_defaultSize.width;
}

float QVSkeletonNode::getHeight() const {
    const float height = extent().size.height;
    return height > 0 ? height : m_defaultSize.height;
}

void QVSkeletonNode::cleanup() {
    // The local reference holds the callback until the base cleanup is done, since letting go of
    // it may release the node's owner.
    const RefPtr<Callback> released = std::exchange(m_callback, nullptr);
    QVNode::cleanup();
}

bool QVSkeletonNode::play(const std::string& skin, std::string_view animation, bool loop, float speed) {
    if (!loadAnimation(skin)) return false;
    m_animation->setToSetupPose();
    m_animation->setTimeScale(speed);
    m_animation->setAnimation(animation, loop);
    return true;
}

bool QVSkeletonNode::loadAnimation(const std::string& skin) {
    // An existing skeleton is kept whatever the skin says; another skin takes effect only after
    // dropAnimation().
    if (m_animation) return true;
    if (!skeletonExists(skin)) {
        logProblem("there is no skeleton \"{}\"", skin);
        return false;
    }
    m_animation = QVSkeletonAnimation::create(skin + ".json", skin + ".atlas");
    if (!m_animation) return false;
    // The node holds the animation, so a strong reference back would keep both alive for good. The
    // lock keeps the node alive during the call.
    m_animation->setCompleteListener([owner = WeakPtr<QVSkeletonNode>(this)](int loopCount) {
        if (const RefPtr<QVSkeletonNode> node = owner.lock()) node->onAnimationComplete(loopCount);
    });
    if (const std::optional<Point> anchor = animationAnchor()) m_animation->setAnchorPoint(*anchor);
    addChild(m_animation, 0, tagsAnimation() ? kAnimationTag : kNoTag);
    return true;
}

void QVSkeletonNode::dropAnimation() {
    if (m_animation) m_animation->removeFromParent();
    m_animation.reset();
}

void QVSkeletonNode::onAnimationComplete(int) {
    runCallback();
}

void QVSkeletonNode::awaitEnd(Callback* callback) {
    m_callback = callback;
    if (m_animation) m_animation->setVisibleStop(callback == nullptr);
}

void QVSkeletonNode::runCallback() {
    // Done before the callback, which may start another wait that turns it off again. The callback
    // stays stored, so a looping animation runs it at every end unless a subclass prevents that.
    if (m_animation) m_animation->setVisibleStop(true);
    if (m_callback) m_callback->execute();
}

Rect QVSkeletonNode::extent() const {
    return m_animation ? m_animation->getExtent() : Rect();
}

}  // namespace Tolvane
