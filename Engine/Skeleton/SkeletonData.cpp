/*
 * Loads a skeleton and its atlas from JSON, and samples its timelines. load compares both texts
 * and the scale with what it keeps for that file; if they differ, Reader fills a new Parts,
 * otherwise the kept one is shared. Each load then builds its own object around the Parts, with
 * textures, drawn slots and pictures. The setup pose is one flat array with five channels per
 * bone, followed by five per slot, and bones, slots and timelines refer to it by index.
 */
#include "Skeleton/SkeletonData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Json/JsonNode.h"
#include "Render/TextureCache.h"

namespace engine {
namespace {

// The order must match the channel constants from kX on, because readBoneTimelines uses them as
// indices here.
constexpr std::string_view kBoneChannelNames[] = {"x", "y", "rotation", "scaleX", "scaleY"};

std::optional<std::string> readText(const std::string& file) {
    std::optional<std::string> text = files::read(file);
    if (!text) logProblem("cannot load {}: the file is missing", file);
    return text;
}

std::optional<JsonNode> parseJson(const std::string& file, const std::string& text) {
    std::string error;
    std::optional<JsonNode> document = JsonNode::parse(text, &error);
    if (!document) logProblem("cannot load {}: {}", file, error);
    return document;
}

// What a skeleton's two files made at a scale. The game reads every skeleton again whenever it starts over, and reading
// is most of the cost, so a load of the very same bytes at the same scale shares what the first one made. The data kept
// here has no texture and is never handed out. Main thread only.
struct Reading {
    std::string json;
    std::string atlas;
    float scale = 0;
    std::string image;
    RefPtr<SkeletonData> data;
};

std::map<std::string, Reading, std::less<>>& readings() {
    // Built on first use, so it does not depend on the order in which globals are initialised.
    static std::map<std::string, Reading, std::less<>> all;
    return all;
}

template <class Named>
int indexOf(const std::vector<Named>& list, std::string_view name) {
    // Where a name occurs twice, the first entry is found.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? SkeletonData::kNone : static_cast<int>(found - list.begin());
}

// Red, green or blue of "#rrggbb", from 0 to 1; anything else is white.
float colourLevel(const JsonNode& colour, std::size_t channel) {
    // In "#ff8000" channel 1 starts at character 3 and reads 80, which is 128 and gives about 0.5.
    // Where no hexadecimal digit is found, from_chars leaves the 255 in place.
    unsigned level = 255;
    if (colour.text().size() == 7) {
        const char* digits = colour.text().data() + 1 + 2 * channel;
        std::from_chars(digits, digits + 2, level, 16);
    }
    return static_cast<float>(level) / 255;
}

SkeletonData::Curve curveNamed(const std::string& name) {
    if (name == "linear") return SkeletonData::Curve::Linear;
    // Any other name, the empty one included, means Ease.
    return name == "step" ? SkeletonData::Curve::Step : SkeletonData::Curve::Ease;
}

}  // namespace

// Fills the data from the two documents. It goes on after a fault and keeps the first one's description.
class SkeletonData::Reader {
public:
    Reader(Parts& parts, float scale) : m_parts(parts), m_scale(scale) {}

    // Answers what is wrong, or the empty text.
    std::string read(const JsonNode& skeleton, const JsonNode& atlas) {
        // The order of the sections matters. Slots look up bones and attachments, animations look
        // up all of them, and the bones' channels have to come before the slots' in the setup
        // pose.
        for (const JsonNode& bone : skeleton["bones"].children()) readBone(bone);
        if (m_parts.bones.empty()) fail("it has no bones");
        for (const JsonNode& attachment : skeleton["attachments"].children()) {
            const JsonNode& page = atlas["pages"][attachment.name()];  // where it is not on the atlas's image
            readAttachment(attachment, atlas["regions"][attachment.name()],
                           page.kind() == JsonNode::Kind::String ? page.text() : std::string());
        }
        for (const JsonNode& slot : skeleton["slots"].children()) readSlot(slot);
        for (const JsonNode& animation : skeleton["animations"].children()) readAnimation(animation);
        return m_fault;
    }

private:
    void readBone(const JsonNode& bone) {
        // Only the bones read so far can be found, so a parent that comes later in the file is a
        // fault. SkeletonAnimation relies on this to place the bones in one pass.
        const int parent = bone["parent"].isNull() ? kNone : find(m_parts.bones, bone["parent"].text(), "bone");
        // The size of the pose before the channels are added is the index of the bone's first one:
        // 0, 5, 10 and so on.
        m_parts.bones.push_back({bone["name"].text(), parent, m_parts.setupPose.size()});
        addChannels({bone["x"].number() * m_scale, bone["y"].number() * m_scale, bone["rotation"].number(),
                     bone["scaleX"].number(1), bone["scaleY"].number(1)});
    }

    void readAttachment(const JsonNode& attachment, const JsonNode& region, const std::string& page) {
        const std::size_t numbers = region.children().size();
        // Eight numbers are the source rectangle followed by the ink. With four, numbers - 4 is 0
        // below, so the same rectangle serves as both.
        if (numbers != 4 && numbers != 8) return fail("the atlas has no region \"" + attachment.name() + '"');
        const auto rectAt = [&](std::size_t at) {
            return Rect{region.at(at).number(), region.at(at + 1).number(), region.at(at + 2).number(),
                        region.at(at + 3).number()};
        };
        const Rect source = rectAt(0);
        // The attachment's x and y give the picture's centre. A 40 by 20 source at (10, 5) has its
        // corner at (-10, -5), and at scale 2 its target is (-20, -10, 80, 40). The source itself
        // is not scaled.
        const Point corner = Point{attachment["x"].number(), attachment["y"].number()} - source.size.center();
        m_parts.attachments.push_back(
            {attachment.name(), source, {corner * m_scale, source.size * m_scale}, rectAt(numbers - 4), pageOf(page)});
    }

    int pageOf(const std::string& file) {
        // Page 0 stands for the atlas's own image, so the extra files count from 1 in the order in
        // which they are first named.
        if (file.empty()) return 0;
        std::vector<std::string>& files = m_parts.pageFiles;
        const auto place = std::ranges::find(files, file) - files.begin();
        if (place == std::ssize(files)) files.push_back(file);
        return static_cast<int>(place) + 1;
    }

    void readSlot(const JsonNode& slot) {
        const int bone = find(m_parts.bones, slot["bone"].text(), "bone");
        m_parts.slots.push_back({slot["name"].text(), bone, m_parts.setupPose.size()});
        const JsonNode& colour = slot["colour"];
        addChannels({colourLevel(colour, kRed), colourLevel(colour, kGreen), colourLevel(colour, kBlue),
                     slot["alpha"].number(1), attachmentValue(slot["attachment"])});
    }

    void readAnimation(const JsonNode& animation) {
        // Added before its timelines are read, because addTimeline appends to the last animation.
        m_parts.animations.push_back({animation.name(), animation["duration"].number(), {}});
        for (const JsonNode& timelines : animation["bones"].children()) {
            const int bone = find(m_parts.bones, timelines.name(), "bone");
            // An unknown name has been noted as a fault by find. Its timelines are skipped, as
            // there is no channel to write to.
            if (bone != kNone) readBoneTimelines(timelines, m_parts.bones[bone].channels);
        }
        for (const JsonNode& timelines : animation["slots"].children()) {
            const int slot = find(m_parts.slots, timelines.name(), "slot");
            if (slot != kNone) readSlotTimelines(timelines, m_parts.slots[slot].channels);
        }
    }

    // The file's keys are relative to the setup pose; the timelines hold the resulting values.
    void readBoneTimelines(const JsonNode& timelines, std::size_t first) {
        for (int channel = kX; channel < kBoneChannels; ++channel) {
            const float setup = m_parts.setupPose[first + channel];
            // The setup value is already scaled, so only the key's offset still has to be. With a
            // setup x of 10 and a scale of 0.5, a key of 4 gives 12. Rotation is added unscaled,
            // and the scale channels multiply.
            addTimeline(timelines[kBoneChannelNames[channel]], first + channel, [&](const JsonNode& value) {
                if (channel == kScaleX || channel == kScaleY) return setup * value.number(1);
                return setup + value.number() * (channel == kRotation ? 1 : m_scale);
            });
        }
    }

    void readSlotTimelines(const JsonNode& timelines, std::size_t first) {
        // One list of colour keys becomes three timelines, as each channel is sampled by itself.
        for (const int channel : {kRed, kGreen, kBlue}) {
            addTimeline(timelines["colour"], first + channel,
                        [channel](const JsonNode& value) { return colourLevel(value, channel); });
        }
        addTimeline(timelines["alpha"], first + kAlpha, [](const JsonNode& value) { return value.number(1); });
        // The value is an index, and one between two others would be an unrelated picture, so Step
        // is forced here whatever curve the key names.
        addTimeline(
            timelines["attachment"], first + kAttachment,
            [this](const JsonNode& value) { return attachmentValue(value); }, Curve::Step);
    }

    template <class ValueOf>
    void addTimeline(const JsonNode& keys, std::size_t channel, ValueOf valueOf, std::optional<Curve> curve = {}) {
        // No timeline is made without keys, which lets valueAt take the first and last key
        // unchecked.
        if (keys.children().empty()) return;
        Timeline timeline{channel, {}};
        for (const JsonNode& key : keys.children()) {
            timeline.keys.push_back(
                {key.at(0).number(), valueOf(key.at(1)), curve.value_or(curveNamed(key.at(2).text()))});
        }
        Animation& animation = m_parts.animations.back();
        // valueAt walks forward and depends on this order. Equal times are allowed, and the later
        // key then wins.
        if (!std::ranges::is_sorted(timeline.keys, {}, &Key::time)) {
            fail("keys of \"" + animation.name + "\" are out of order");
        }
        animation.timelines.push_back(std::move(timeline));
    }

    void addChannels(std::initializer_list<float> values) { m_parts.setupPose.insert(m_parts.setupPose.end(), values); }

    float attachmentValue(const JsonNode& name) {
        // No name means that the slot shows nothing, which is valid; a name that is not found is a
        // fault.
        if (name.isNull() || name.text().empty()) return kNone;
        return static_cast<float>(find(m_parts.attachments, name.text(), "attachment"));
    }

    template <class Named>
    int find(const std::vector<Named>& list, const std::string& name, const std::string& kind) {
        const int index = indexOf(list, name);
        if (index == kNone) fail("there is no " + kind + " \"" + name + '"');
        return index;
    }

    void fail(std::string fault) {
        // Later faults may just follow from the first, such as a slot naming an attachment that
        // was not read.
        if (m_fault.empty()) m_fault = std::move(fault);
    }

    Parts& m_parts;
    const float m_scale;
    std::string m_fault;
};

// Finds the last key at or before the time and goes from there towards the next one. Before the
// first key and after the last, that key's own value holds.
float SkeletonData::Timeline::valueAt(float time) const {
    const Key* key = keys.data();
    const Key* const last = &keys.back();
    while (key != last && key[1].time <= time) ++key;
    if (key == last || time <= key->time || key->curve == Curve::Step) return key->value;

    // The next key exists here and the time lies strictly between the two, so the divisor is above
    // 0.
    const float share = (time - key->time) / (key[1].time - key->time);
    // From 0 at time 1 to 10 at time 3, time 1.5 is a share of 0.25. Linear gives 2.5, while Ease
    // has a share of 0.0625 * 2.5 = 0.15625 and gives about 1.56.
    return std::lerp(key->value, key[1].value, key->curve == Curve::Ease ? share * share * (3 - 2 * share) : share);
}

RefPtr<SkeletonData> SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    const std::optional<std::string> skeletonText = readText(jsonFile);
    // The atlas is not read if the skeleton is missing, so one problem is logged rather than two.
    const std::optional<std::string> atlasText = skeletonText ? readText(atlasFile) : std::nullopt;
    if (!skeletonText || !atlasText) return nullptr;

    // The skeleton's file name alone is the key, so a load with another atlas or scale replaces
    // the entry. Data handed out before keeps the earlier Parts through shared ownership.
    Reading& reading = readings()[jsonFile];
    if (!reading.data || reading.json != *skeletonText || reading.atlas != *atlasText || reading.scale != scale) {
        // Emptied first, so that a failure below leaves no data behind and the next load parses
        // again.
        reading = {};
        const std::optional<JsonNode> skeleton = parseJson(jsonFile, *skeletonText);
        const std::optional<JsonNode> atlas = skeleton ? parseJson(atlasFile, *atlasText) : std::nullopt;
        if (!skeleton || !atlas) return nullptr;
        auto parts = std::make_shared<Parts>();
        if (const std::string fault = Reader(*parts, scale).read(*skeleton, *atlas); !fault.empty()) {
            logProblem("cannot load {}: {}", jsonFile, fault);
            return nullptr;
        }
        RefPtr<SkeletonData> parsed = makeRef<SkeletonData>();
        parsed->m_file = jsonFile;
        parsed->m_parts = std::move(parts);
        reading = {*skeletonText, *atlasText, scale, (*atlas)["image"].text(), parsed};
    }

    RefPtr<SkeletonData> data = makeRef<SkeletonData>();
    const SkeletonData& known = *reading.data;
    data->m_file = known.m_file;
    data->m_parts = known.m_parts;
    // The atlas's image goes in first and the page files follow in their order, which makes the
    // numbers given by pageOf indices into this list.
    data->m_pages.push_back(TextureCache::shared()->addImage(reading.image));
    for (const std::string& page : known.m_parts->pageFiles) {
        data->m_pages.push_back(TextureCache::shared()->addImage(page));
    }
    const auto isThere = [](const RefPtr<Texture>& page) { return page != nullptr; };
    // One missing image fails the whole load, but the reading stays, so a later load of the same
    // texts need not parse again.
    if (!std::ranges::all_of(data->m_pages, isThere)) return nullptr;
    // Made last, as the pages are this load's own.
    for (const Slot& slot : known.m_parts->slots) {
        data->m_drawnSlots.push_back(
            {static_cast<std::uint32_t>(slot.bone), static_cast<std::uint32_t>(slot.channels)});
    }
    for (const Attachment& attachment : known.m_parts->attachments) {
        const std::optional<Renderer::Inked> inked =
            Renderer::inkedPart(attachment.ink, attachment.source, attachment.target);
        // An entry is added even where nothing is inked, with a null texture, because the
        // attachment channel's value is used as an index into this list.
        data->m_pictures.push_back({inked ? data->m_pages[attachment.page].get() : nullptr, attachment.ink,
                                    inked.value_or(Renderer::Inked())});
    }
    return data;
}

SkeletonData::SkeletonData() = default;

SkeletonData::~SkeletonData() = default;

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const int index = indexOf(m_parts->animations, name);
    // The pointer leads into the Parts, so it lasts as long as some data object still holds them.
    return index == kNone ? nullptr : &m_parts->animations[index];
}

}  // namespace engine
