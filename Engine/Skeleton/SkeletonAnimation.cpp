/*
 * Plays timelines into a flat array of floats and draws the pictures that result. Both
 * setAnimation and update end in pose, which samples each timeline of the animation into m_pose,
 * blends the bones with an earlier pose if one is kept, and has placeBones rebuild the bone
 * transforms. Drawing, bounds and bone positions read those transforms, so a change to a bone's
 * channels shows only after placeBones. init has to succeed before anything is played, as it sizes
 * the transforms and fills the pose.
 */
#include "Skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Core/Log.h"
#include "Render/Renderer.h"

namespace engine {
namespace {

// Frame times add up with rounding errors, which must not put an animation's end off by a frame.
constexpr float kTimeSlack = 1e-4f;

// A level times a share from 0 to 1, rounded to the nearest with halves up, as std::lround would round it but without
// a call: a skeleton's every picture takes four.
std::uint8_t times(std::uint8_t level, float share) {
    // Level 255 at a share of 0.5 gives 127.5, whose remainder of 0.5 rounds it up to 128. The
    // clamp keeps the result within a byte.
    const float exact = level * std::clamp(share, 0.0f, 1.0f);
    const int whole = static_cast<int>(exact);
    return static_cast<std::uint8_t>(whole + (exact - static_cast<float>(whole) >= 0.5f));  // the difference is exact
}

Color4 tinted(Color4 tint, const float* slot) {
    // Comparing exactly is enough: a value merely close to 1 goes through the multiplication
    // below.
    const auto isFull = [slot](int channel) { return slot[channel] == 1; };
    if (isFull(SkeletonData::kRed) && isFull(SkeletonData::kGreen) && isFull(SkeletonData::kBlue) &&
        isFull(SkeletonData::kAlpha)) {
        return tint;  // as most slots are
    }
    return {times(tint.r, slot[SkeletonData::kRed]), times(tint.g, slot[SkeletonData::kGreen]),
            times(tint.b, slot[SkeletonData::kBlue]), times(tint.a, slot[SkeletonData::kAlpha])};
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::create(SkeletonData* data) {
    return make<SkeletonAnimation>(data);
}

SkeletonAnimation::SkeletonAnimation(SkeletonData* data) : m_data(data) {}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::init() {
    if (!m_data) return false;
    m_drawnSlots = m_data->getDrawnSlots();
    m_pictures = m_data->getPictures();
    // Sized before the pose is set, because placeBones writes one transform per bone without
    // growing the vector.
    m_boneToNode.resize(m_data->getBones().size());
    setToSetupPose();
    return true;
}

bool SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    // Tested while m_animation is still the earlier one, since without one there is nothing to
    // blend out of. The pose is copied as it stands, even halfway through another blend, so that
    // the bones do not jump.
    const bool blends = m_animation && m_mixDuration > 0;
    m_earlierPose = blends ? m_pose : SkeletonData::Pose();
    m_animation = m_data->findAnimation(name);
    m_loops = loop;
    m_playTime = 0;
    m_reportedPlays = 0;
    // The animation is null from here on, so update returns at once and the last pose stays on
    // show.
    if (!m_animation) {
        logProblem("{} has no animation \"{}\"", m_data->getFile(), name);
        return false;
    }
    m_duration = m_animation->duration;
    // Posed at once rather than at the next update. If a blend starts, its share is 0 here: the
    // bones keep their earlier pose while the slots switch immediately.
    pose();
    return true;
}

bool SkeletonAnimation::hasAnimation(std::string_view name) const {
    return m_data->findAnimation(name) != nullptr;
}

std::string_view SkeletonAnimation::getAnimationName() const {
    return m_animation ? std::string_view(m_animation->name) : std::string_view();
}

void SkeletonAnimation::setToSetupPose() {
    m_pose = m_data->getSetupPose();
    placeBones();
}

Point SkeletonAnimation::getBonePosition(int bone) const {
    return {m_boneToNode[bone].tx, m_boneToNode[bone].ty};
}

Point SkeletonAnimation::getBoneSetupPosition(int bone) const {
    const float* setup = &m_data->getSetupPose()[m_data->getBones()[bone].channels];
    return {setup[SkeletonData::kX], setup[SkeletonData::kY]};
}

Rect SkeletonAnimation::boundingBox() const {
    Rect bounds;
    for (const SkeletonData::Slot& slot : m_data->getSlots()) {
        if (const SkeletonData::Attachment* attachment = shownAttachment(slot)) {
            // This is the attachment's whole target, whereas draw uses just its inked part.
            const Rect picture = m_boneToNode[slot.bone].apply(attachment->target);
            bounds = bounds.isEmpty() ? picture : bounds.united(picture);
        }
    }
    return nodeToParentTransform().apply(bounds);
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float seconds) {
    if (!m_animation) return;
    m_playTime += seconds * m_timeScale;
    const int plays = completedPlays();
    // With a duration of 1, a time of 0.99995 already counts as one play and is moved up to 1, so
    // a loop wraps to its start instead of showing its end for another frame.
    m_playTime = std::max(m_playTime, static_cast<float>(plays) * m_duration);  // takes up the slack
    pose();

    // Several loops that end within one update give a single call with the new total: a duration
    // of 0.5 and a step of 1.6 from the start report 3.
    if (plays <= m_reportedPlays) return;
    // Stored before the call, because the listener may start another animation, which sets the
    // count back to 0. Nothing may touch the node after the call, as it may be gone.
    m_reportedPlays = plays;
    // A copy, because the listener may replace itself or free this node.
    if (const CompleteListener listener = m_onComplete) listener(plays);
}

// The walk reaches skeletons among many other nodes, so little of what one reads is still in the nearest cache: each
// line is asked for at once, to arrive together while the node's transform is worked out, rather than one by one.
void SkeletonAnimation::visit(Renderer& renderer, const Affine& parentToScreen) {
    if (isVisible() && renderer.isRecording()) prefetchDrawing();
    Node::visit(renderer, parentToScreen);
}

void SkeletonAnimation::prefetchDrawing() const {
    constexpr std::uintptr_t kLine = 64;
    const auto ask = [](const void* first, std::size_t bytes) {
        const auto from = reinterpret_cast<std::uintptr_t>(first);
        // Starts at the beginning of the line that holds the first byte, so both ends are covered:
        // 40 bytes from address 100 touch the lines at 64 and 128.
        for (std::uintptr_t line = from & ~(kLine - 1); line < from + bytes; line += kLine) {
            __builtin_prefetch(reinterpret_cast<const void*>(line));
        }
    };
    ask(m_drawnSlots.data(), m_drawnSlots.size_bytes());
    ask(m_pictures.data(), m_pictures.size_bytes());
    // The pose holds the channels of all bones first and then those of the slots. Drawing does not
    // read the bones' part, which placeBones has already turned into transforms.
    const std::size_t boneChannels = m_boneToNode.size() * SkeletonData::kBoneChannels;
    ask(m_pose.data() + boneChannels, (m_pose.size() - boneChannels) * sizeof(float));  // the slots' channels
    ask(m_boneToNode.data(), m_boneToNode.size() * sizeof(Affine));
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toScreen) {
    if (!renderer.isRecording()) return;
    const Color4 tint = getDisplayedColor();
    Shader* const shader = getShader();
    const std::span<const SkeletonData::Picture> pictures = m_pictures;
    for (const SkeletonData::DrawnSlot& slot : m_drawnSlots) {
        const float* const channels = &m_pose[slot.channels];
        // The index is stored as a float like the other channels. It selects from the pictures,
        // which lie in the order of the attachments.
        const int shown = static_cast<int>(channels[SkeletonData::kAttachment]);
        if (shown == SkeletonData::kNone || channels[SkeletonData::kAlpha] <= 0) continue;
        const SkeletonData::Picture& picture = pictures[static_cast<std::size_t>(shown)];
        // A picture without any inked part has no texture, but keeps its place in the list.
        if (!picture.texture) continue;
        renderer.drawInked({picture.texture, shader}, picture.ink, picture.inked, toScreen * m_boneToNode[slot.bone],
                           tinted(tint, channels), &picture.quarterPlace);
    }
}

void SkeletonAnimation::pose() {
    // With a duration of 2, a play time of 5 samples a loop at 1 and a single play at 2. The
    // duration is tested first because fmod by 0 gives NaN.
    const float time = m_loops && m_duration > 0 ? std::fmod(m_playTime, m_duration) : std::min(m_playTime, m_duration);
    // Channels that this animation has no timeline for keep their present value, even one left by
    // an earlier animation, until setToSetupPose resets them.
    for (const SkeletonData::Timeline& timeline : m_animation->timelines) {
        m_pose[timeline.channel] = timeline.valueAt(time);
    }
    if (!m_earlierPose.empty()) mixWithEarlierPose();
    placeBones();
}

// Only bones blend: there is no picture halfway between two others.
void SkeletonAnimation::mixWithEarlierPose() {
    // An empty earlier pose is the mark that no blend is running, so pose stops calling this.
    if (m_playTime >= m_mixDuration) return m_earlierPose.clear();
    const std::size_t boneChannels = m_boneToNode.size() * SkeletonData::kBoneChannels;
    for (const SkeletonData::Timeline& timeline : m_animation->timelines) {
        const std::size_t channel = timeline.channel;
        // Only channels that pose has just sampled are blended, so each frame starts from a fresh
        // value and the blend does not build on itself. At 0.05 of a 0.2 second mix, a quarter of
        // the new value is in.
        if (channel < boneChannels) {
            m_pose[channel] = std::lerp(m_earlierPose[channel], m_pose[channel], m_playTime / m_mixDuration);
        }
    }
}

void SkeletonAnimation::placeBones() {
    Affine* placed = m_boneToNode.data();
    // A parent stands before its children in the list, so its transform is already the current one
    // when a child multiplies by it.
    for (const SkeletonData::Bone& bone : m_data->getBones()) {
        const float* pose = &m_pose[bone.channels];
        Affine local = Affine::scaling(pose[SkeletonData::kScaleX], pose[SkeletonData::kScaleY]);
        if (pose[SkeletonData::kRotation] != 0) local = Affine::rotation(pose[SkeletonData::kRotation]) * local;
        local.tx = pose[SkeletonData::kX];
        local.ty = pose[SkeletonData::kY];
        *placed++ = bone.parent == SkeletonData::kNone ? local : m_boneToNode[bone.parent] * local;
    }
}

int SkeletonAnimation::completedPlays() const {
    // Without a length there is nothing to divide by: a loop counts one more play at each update,
    // and a single play is over at once.
    if (m_duration <= 0) return m_loops ? m_reportedPlays + 1 : 1;
    const int plays = static_cast<int>((m_playTime + kTimeSlack) / m_duration);
    return m_loops ? plays : std::min(plays, 1);
}

const SkeletonData::Attachment* SkeletonAnimation::shownAttachment(const SkeletonData::Slot& slot) const {
    const int index = static_cast<int>(m_pose[slot.channels + SkeletonData::kAttachment]);
    if (index == SkeletonData::kNone || m_pose[slot.channels + SkeletonData::kAlpha] <= 0) return nullptr;
    return &m_data->getAttachments()[index];
}

}  // namespace engine
