#include "View/Dlg/GlobalActivity/ActivityPage.h"

#include "Util/QVLocalization.h"

namespace Tolvane {

std::string ActivityPage::timeLeftText() {
    return localized("SpecialLbTime") + activity().getLeftTime(activity().endTime);
}

}  // namespace Tolvane
