#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/RefPtr.h"

namespace engine {

class Node;
class SpriteFrame;
struct LayoutElement;

// The named animations of one layout, of which one plays at a time. They are no actions, so they go on when the
// nodes' actions are stopped, and they only watch their nodes.
class Timelines : public Ref {
public:
    // The timeline that loops, and starts by itself.
    static constexpr std::string_view kIdle = "idle";

    Timelines();
    ~Timelines() override;

    // Shows the timeline's first moment at once; what only other timelines animate goes back to how it was laid out.
    // False, and a log line, for an unknown name.
    bool play(std::string_view name);
    void stop();
    bool has(std::string_view name) const;
    // Empty once it has ended.
    const std::string& getPlaying() const { return m_playing; }
    // The time of its last key.
    float getDuration(std::string_view name) const;

    // For the reader
    using FrameSource = std::function<SpriteFrame*(std::string_view name)>;
    void declare(std::string_view name, bool loops);
    void addKeys(Node& node, const LayoutElement& keys, const FrameSource& findFrame);

private:
    struct Timeline;
    struct Track;

    const Timeline* find(std::string_view name) const;
    void advance(float seconds);

    std::vector<Timeline> m_timelines;
    std::vector<Track> m_tracks;
    std::string m_playing;
    double m_time = 0;
};

}  // namespace engine
