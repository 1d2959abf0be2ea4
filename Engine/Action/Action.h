#pragma once

#include "Core/RefPtr.h"

namespace engine {

class Node;

// Frame times do not add up exactly; what is due within this many seconds is due now.
inline constexpr double kTimeTolerance = 1e-4;

// A change of one node over time, told as a function of its progress from 0 to 1. An action runs on one node at a
// time. Action/Actions.h makes them.
class Action : public Ref {
public:
    explicit Action(float seconds) : m_duration(seconds > 0 ? seconds : 0) {}

    float getDuration() const { return m_duration; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    // The action that undoes this one; none, and a log line, for one that goes "to" somewhere.
    virtual Action* reverse() const;

    // For the node that runs it. advance() answers true when the action is over.
    void start(Node& node);
    virtual bool advance(Node& node, float seconds);

    // For the actions that contain it. begin() notes where the node starts from. The last update of a run has a
    // progress of exactly 1; an ease may overshoot before that.
    virtual void begin(Node&) {}
    virtual void update(Node& node, float progress) = 0;

protected:
    double m_elapsed = 0;

private:
    float m_duration;
    int m_tag = -1;
};

}  // namespace engine
