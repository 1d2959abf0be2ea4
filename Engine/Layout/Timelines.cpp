/*
 * Animates the properties of a layout's nodes from keys written as text. `addKeys` turns each
 * property that an element mentions into a track, which remembers the value the node had at that
 * moment. `play` puts all tracks back to those values, shows the first moment of the chosen
 * timeline and has the scheduler call `advance`, which moves the clock and sets the values in
 * between. So the nodes must have their laid out values before `addKeys` is called. Tracks hold
 * their nodes weakly, and one whose node is gone does nothing.
 */
#include "Layout/Timelines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Action/Action.h"
#include "Core/Log.h"
#include "Core/Parse.h"
#include "Layout/LayoutElement.h"
#include "Scene/Sprite.h"

namespace engine {
namespace {

// The value of any property.
struct Value {
    float x = 0;
    float y = 0;
    float z = 0;
    // Only `image` uses this. Blending drops it, which is why that property has to jump.
    RefPtr<SpriteFrame> frame = nullptr;
};

struct Key {
    float time = 0;
    Value value;
};

struct Property {
    std::string_view name;
    bool blends;  // or else jumps from key to key
    Value (*get)(Node&);
    void (*set)(Node&, const Value&);
};

// Clamps first, because converting a float outside the byte's range is undefined. Fractions are
// cut off: 127.5 becomes 127.
std::uint8_t toByte(float level) {
    return static_cast<std::uint8_t>(std::clamp(level, 0.0f, 255.0f));
}

template <class... Numbers>
Value numbers(Numbers... parts) {
    return {static_cast<float>(parts)...};
}

Value getImage(Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    return {.frame = sprite ? sprite->getDisplayFrame() : nullptr};
}

void setImage(Node& node, const Value& value) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setDisplayFrame(value.frame);
}

void setScale(Node& node, const Value& value) {
    node.setScaleX(value.x);
    node.setScaleY(value.y);
}

void setSkew(Node& node, const Value& value) {
    node.setSkewX(value.x);
    node.setSkewY(value.y);
}

// clang-format off
constexpr Property kProperties[] = {
    {"at", true, [](Node& n) { return numbers(n.getPositionX(), n.getPositionY()); },
                 [](Node& n, const Value& v) { n.setPosition(v.x, v.y); }},
    {"scale", true, [](Node& n) { return numbers(n.getScaleX(), n.getScaleY()); }, setScale},
    {"skew", true, [](Node& n) { return numbers(n.getSkewX(), n.getSkewY()); }, setSkew},
    {"rotation", true, [](Node& n) { return numbers(n.getRotation()); },
                       [](Node& n, const Value& v) { n.setRotation(v.x); }},
    {"opacity", true, [](Node& n) { return numbers(n.getOpacity()); },
                      [](Node& n, const Value& v) { n.setOpacity(toByte(v.x)); }},
    {"tint", true, [](Node& n) { return numbers(n.getColor().r, n.getColor().g, n.getColor().b); },
                   [](Node& n, const Value& v) { n.setColor({toByte(v.x), toByte(v.y), toByte(v.z)}); }},
    {"visible", false, [](Node& n) { return numbers(n.isVisible()); },
                       [](Node& n, const Value& v) { n.setVisible(v.x != 0); }},
    {"image", false, getImage, setImage},
};
// clang-format on

// "true", "false", or one to three numbers, of which the last stands for the missing ones.
Value parseValue(std::string_view text) {
    // "2,5" gives 2, 5, 5 and "0.5" gives 0.5 three times, so a single number scales both axes
    // alike.
    const std::vector<std::string> parts = splitText(text == "true" ? "1" : text, ',');
    if (parts.empty()) return {};
    const auto part = [&](std::size_t index) { return toFloat(parts[std::min(index, parts.size() - 1)]); };
    return {part(0), part(1), part(2)};
}

// "0: value; 0.5: value"
std::vector<Key> parseKeys(std::string_view text, const Property& property, const Timelines::FrameSource& findFrame) {
    std::vector<Key> keys;
    for (const std::string& key : splitText(text, ';')) {
        const std::size_t colon = key.find(':');
        // A piece without a colon, such as the blank after a last semicolon, is no key.
        if (colon == std::string::npos) continue;
        const std::string_view value = trimmed(std::string_view(key).substr(colon + 1));
        keys.push_back({toFloat(key), property.name == "image" ? Value{.frame = findFrame(value)} : parseValue(value)});
    }
    // Keys may be written in any order, but `valueAt` searches them by time. Keys of equal time
    // keep their written order, which makes a sudden change possible: with "0: 0; 1: 10; 1: 50"
    // the value climbs to 10 and is 50 from time 1 on.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

}  // namespace

struct Timelines::Timeline {
    std::string name;
    bool loops = false;
};

// The keys of one property of one node in one timeline.
struct Timelines::Track {
    float duration() const { return keys.back().time; }

    Value valueAt(double time) const {
        // The first key that is still to come. The tolerance counts a key as reached when rounding
        // leaves the clock just short of it.
        const auto next = std::ranges::upper_bound(keys, time + kTimeTolerance, {}, &Key::time);
        // Before the first key its value already holds: with a first key at 0.5, time 0 shows that
        // key.
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end() || !property->blends) return last.value;

        // Never divides by zero, since `next` is later than the search time and `last` is not.
        float share = static_cast<float>(time - last.time) / (next->time - last.time);
        // Eases in and out: a quarter of the way becomes 0.156, while 0, one half and 1 stay as
        // they are.
        if (smooth) share = share * share * (3 - 2 * share);
        const Value& from = last.value;
        const Value& to = next->value;
        return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share), std::lerp(from.z, to.z, share)};
    }

    void show(const Value& value) const {
        if (Node* target = node.get()) property->set(*target, value);
    }

    std::string timeline;
    WeakPtr<Node> node;
    const Property* property;
    Value laidOut;
    std::vector<Key> keys;  // never empty
    bool smooth;
};

Timelines::Timelines() = default;

// Defined here because the vectors need the complete `Timeline` and `Track` to destroy them.
Timelines::~Timelines() = default;

bool Timelines::play(std::string_view name) {
    if (!has(name)) {
        logProblem("there is no timeline \"{}\"", name);
        return false;
    }
    m_playing = name;
    m_time = 0;
    // All tracks are reset before any is shown, or a track of another timeline could overwrite a
    // property that this one has just set.
    for (const Track& track : m_tracks) track.show(track.laidOut);
    for (const Track& track : m_tracks) {
        if (track.timeline == m_playing) track.show(track.valueAt(0));
    }
    Scheduler::shared()->schedule(this, &Timelines::advance);
    return true;
}

void Timelines::stop() {
    m_playing.clear();
    Scheduler::shared()->unschedule(this, &Timelines::advance);
}

bool Timelines::has(std::string_view name) const {
    return find(name) != nullptr;
}

float Timelines::getDuration(std::string_view name) const {
    float duration = 0;
    for (const Track& track : m_tracks) {
        if (track.timeline == name) duration = std::max(duration, track.duration());
    }
    return duration;
}

// Replaces an earlier declaration but leaves the tracks alone, so a timeline can be declared
// before or after its keys are added.
void Timelines::declare(std::string_view name, bool loops) {
    std::erase_if(m_timelines, [name](const Timeline& timeline) { return timeline.name == name; });
    m_timelines.push_back({std::string(name), loops});
}

void Timelines::addKeys(Node& node, const LayoutElement& keys, const FrameSource& findFrame) {
    const std::string timeline(keys.text("timeline", kIdle));
    // Keys may name an undeclared timeline. It then loops only if it is the idle one.
    if (!has(timeline)) declare(timeline, timeline == kIdle);
    for (const Property& property : kProperties) {
        std::vector<Key> parsed = parseKeys(keys.text(property.name), property, findFrame);
        if (parsed.empty()) continue;
        // The pointer to the property stays valid because the table is static.
        m_tracks.push_back({timeline, &node, &property, property.get(node), std::move(parsed), keys.flag("smooth")});
    }
}

const Timelines::Timeline* Timelines::find(std::string_view name) const {
    const auto found = std::ranges::find(m_timelines, name, &Timeline::name);
    return found == m_timelines.end() ? nullptr : &*found;
}

void Timelines::advance(float seconds) {
    m_time += seconds;
    // `m_playing` has to name a declared timeline here, as `play` ensures.
    const bool loops = find(m_playing)->loops;
    for (const Track& track : m_tracks) {
        if (track.timeline != m_playing) continue;
        if (!loops) {
            track.show(track.valueAt(m_time));
        } else if (track.duration() > 0 && track.node && track.node->isRunning()) {
            track.show(track.valueAt(std::fmod(m_time, track.duration())));
        }
    }
    // The values were set above, so the last keys are showing when the timeline ends.
    if (!loops && m_time + kTimeTolerance >= getDuration(m_playing)) stop();
}

}  // namespace engine
