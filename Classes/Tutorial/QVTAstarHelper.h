#pragma once

#include "Tutorial/QVTNpc.h"

namespace Tolvane {

// Walks the feature guides' girl from cell to cell. When she has arrived and taken her pose, it posts "moveNpc:", the
// walk's name and "finished".
class QVTAstarHelper : public Shared<QVTAstarHelper> {
public:
    struct Walk {
        RefPtr<QVTNpc> npc;
        GridPoint from;
        GridPoint to;
        int speed = 1;  // points a second
        std::string name;
        RefPtr<Callback> onArrived;  // only after the end pose Wait
        QVTNpc::Pose endPose = QVTNpc::Pose::Wait;
        bool endsMirrored = false;
    };

    // Replaces the walk under way.
    void moveTo(Walk walk);
    // Ends the walk where she is.
    void stop();

private:
    void nextMovement();
    void travelToGrid(GridPoint cell);
    void updateDirection(GridPoint step);
    void postNotify();

    Walk m_walk;
    std::vector<GridPoint> m_path;  // the cells still to go
    GridPoint m_cell;
};

}  // namespace Tolvane
