#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;

// Marks the view that is being dragged: a grey pulse where it may stand, red where it may not.
class DragTint {
public:
    // Switches to the fitting mark; one that runs already is not restarted.
    void _redOrTint(QVIsoEntity& view, bool placeable);
    void _buildingTint(QVIsoEntity& view) { _redOrTint(view, true); }
    // Takes either mark off.
    void _stopBuildingTint(QVIsoEntity& view);
    // For a view that is gone.
    void forget() { m_mark = Mark::None; }

private:
    enum class Mark { None, Pulse, Red };

    Mark m_mark = Mark::None;
};

}  // namespace Tolvane
