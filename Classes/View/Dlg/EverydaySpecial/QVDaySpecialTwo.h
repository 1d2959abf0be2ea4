#pragma once

#include "View/Dlg/EverydaySpecial/LightTrackBoard.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Five everyday specials on a track of lights.
class QVDaySpecialTwo : public SharedDialog<QVDaySpecialTwo, LightTrackBoard> {
public:
    QVDaySpecialTwo();

private:
    void bind(LayoutBindings& layout) override;
};

}  // namespace Tolvane
