#pragma once

#include <deque>

#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;

// Builds the pictures of map views a few in each frame, so that scrolling to a new part of the farm does not stall.
class QVIsoInitManager : public Shared<QVIsoInitManager> {
public:
    // Holds the view until its turn.
    void add(QVIsoEntity* view);
    void clear();

    // The most pictures that one frame builds.
    int getInitStep() const { return m_initStep; }
    void setInitStep(int pictures) { m_initStep = pictures; }

private:
    void buildSome();

    std::deque<RefPtr<QVIsoEntity>> m_queue;
    int m_initStep = 10;
};

}  // namespace Tolvane
