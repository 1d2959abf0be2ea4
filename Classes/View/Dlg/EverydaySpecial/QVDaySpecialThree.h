#pragma once

#include "View/Dlg/EverydaySpecial/LightTrackBoard.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Ten everyday specials on a track of lights, each with a bonus item drawn by chance.
class QVDaySpecialThree : public SharedDialog<QVDaySpecialThree, LightTrackBoard> {
public:
    QVDaySpecialThree();

private:
    void bind(LayoutBindings& layout) override;
    int drawBonusItem() override;
};

}  // namespace Tolvane
