#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Geometry.h"
#include "Core/RefPtr.h"
#include "Render/Renderer.h"
#include "Render/Texture.h"

namespace engine {

// A skeleton as read from its files (see docs/content.md): bones, the pictures on them, and named animations.
// It never changes, so any number of SkeletonAnimation nodes can share it.
class SkeletonData : public Ref {
public:
    static constexpr int kNone = -1;

    // A pose is one list of numbers, in which every bone and every slot has a run of these channels.
    using Pose = std::vector<float>;
    enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY, kBoneChannels };
    enum SlotChannel { kRed, kGreen, kBlue, kAlpha, kAttachment, kSlotChannels };

    struct Bone {
        std::string name;
        int parent = kNone;
        std::size_t channels = 0;  // where its run starts
    };

    struct Slot {
        std::string name;
        int bone = 0;
        std::size_t channels = 0;
    };

    struct Attachment {
        std::string name;
        Rect source;   // pixels of the texture
        Rect target;   // the bone's space
        Rect ink;      // the part of the source that is in the texture
        int page = 0;  // 0 for the atlas's image, else one more than its place among the other pages
    };

    // What drawing needs of a slot and of an attachment, packed apart from the rest, so that drawing a skeleton reads
    // few lines of memory besides its pose.
    struct DrawnSlot {
        std::uint32_t bone = 0;
        std::uint32_t channels = 0;
    };
    struct Picture {
        Texture* texture = nullptr;  // none when its texture holds nothing of it
        Rect ink;
        Renderer::Inked inked;                       // what of it is drawn, and where
        mutable Texture::QuarterPlace quarterPlace;  // as its drawing last found it
    };

    enum class Curve { Ease, Linear, Step };
    struct Key {
        float time = 0;
        float value = 0;
        Curve curve = Curve::Ease;
    };

    // The values of one channel of the pose over time; never empty.
    struct Timeline {
        std::size_t channel = 0;
        std::vector<Key> keys;

        float valueAt(float time) const;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
    };

    // None, and a log line that names the file and the reason, when a file is missing or malformed.
    static RefPtr<SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);
    SkeletonData();
    ~SkeletonData() override;

    const std::string& getFile() const { return m_file; }
    // The atlas's image; an attachment's own texture may be another page of it.
    Texture* getTexture() const { return m_pages.front(); }
    Texture* getTexture(const Attachment& attachment) const { return m_pages[attachment.page]; }
    // Parents come before their children, and slots in drawing order.
    const std::vector<Bone>& getBones() const { return m_parts->bones; }
    const std::vector<Slot>& getSlots() const { return m_parts->slots; }
    const std::vector<Attachment>& getAttachments() const { return m_parts->attachments; }
    const Pose& getSetupPose() const { return m_parts->setupPose; }
    // As the slots and the attachments.
    std::span<const DrawnSlot> getDrawnSlots() const { return m_drawnSlots; }
    std::span<const Picture> getPictures() const { return m_pictures; }
    const Animation* findAnimation(std::string_view name) const;

private:
    class Reader;

    // What the files say. Every load of the same bytes at the same scale shares it.
    struct Parts {
        std::vector<std::string> pageFiles;  // of the pages other than the atlas's image
        std::vector<Bone> bones;
        std::vector<Slot> slots;
        std::vector<Attachment> attachments;
        std::vector<Animation> animations;
        Pose setupPose;
    };

    std::vector<DrawnSlot> m_drawnSlots;
    std::vector<Picture> m_pictures;
    std::string m_file;
    std::shared_ptr<const Parts> m_parts;
    std::vector<RefPtr<Texture>> m_pages;  // never empty once loaded
};

}  // namespace engine
