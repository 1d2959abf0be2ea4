#pragma once

#include <functional>

#include "Scene/Node.h"
#include "Skeleton/SkeletonData.h"

namespace engine {

// Shows a skeleton and plays one of its animations at a time. The skeleton's origin is the node's position, and the
// node's colour, opacity and shader cover all of it.
class SkeletonAnimation : public Node {
public:
    // Called at the end of every loop, and once for a single play, with the number of plays so far. It may start
    // another animation, replace itself or remove the node.
    using CompleteListener = std::function<void(int loopCount)>;

    static SkeletonAnimation* create(SkeletonData* data);
    explicit SkeletonAnimation(SkeletonData* data);
    ~SkeletonAnimation() override;
    // Fails without data.
    bool init() override;

    // Playing. A name that the skeleton lacks is logged and plays nothing; a single play stays in its last pose.
    bool setAnimation(std::string_view name, bool loop);
    bool hasAnimation(std::string_view name) const;
    // Empty while nothing plays.
    std::string_view getAnimationName() const;
    // Seconds of the animation since it was started, over all loops.
    float getPlayTime() const { return m_playTime; }
    // Makes the current animation end or repeat after that time; if that is later than its own end, it rests there.
    void setDuration(float seconds) { m_duration = seconds; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }
    // From now on a new animation blends out of the pose that it finds, for that long.
    void setMixDuration(float seconds) { m_mixDuration = seconds; }
    void setCompleteListener(CompleteListener listener) { m_onComplete = std::move(listener); }
    void setToSetupPose();

    // Where the bones are now, in the node's space, and where each was set up on its parent.
    int getBoneCount() const { return static_cast<int>(m_boneToNode.size()); }
    Point getBonePosition(int bone) const;
    Point getBoneSetupPosition(int bone) const;
    // The bounds of the pictures that are showing.
    Rect boundingBox() const override;

    void onEnter() override;
    void update(float seconds) override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;
    void draw(Renderer& renderer, const Affine& toScreen) override;

private:
    // Asks for what drawing reads from memory, which lies apart from the node on the heap.
    void prefetchDrawing() const;
    void pose();
    void mixWithEarlierPose();
    void placeBones();
    int completedPlays() const;
    const SkeletonData::Attachment* shownAttachment(const SkeletonData::Slot& slot) const;

    RefPtr<SkeletonData> m_data;
    // The data's, kept beside the pose so that drawing need not read the data first.
    std::span<const SkeletonData::DrawnSlot> m_drawnSlots;
    std::span<const SkeletonData::Picture> m_pictures;
    SkeletonData::Pose m_pose;
    std::vector<Affine> m_boneToNode;

    const SkeletonData::Animation* m_animation = nullptr;
    bool m_loops = false;
    float m_duration = 0;
    float m_playTime = 0;
    int m_reportedPlays = 0;
    float m_timeScale = 1;
    float m_mixDuration = 0;
    SkeletonData::Pose m_earlierPose;  // empty unless a blend is under way
    CompleteListener m_onComplete;
};

}  // namespace engine
