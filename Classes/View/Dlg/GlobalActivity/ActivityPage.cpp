/*
 * Turns the shared activity's data into short label texts.
 */
#include "View/Dlg/GlobalActivity/ActivityPage.h"

#include "Util/QVLocalization.h"

namespace Tolvane {

std::string ActivityPage::timeLeftText() {
    return localized("SpecialLbTime") + activity().getLeftTime(activity().endTime);
}

// An awardAll of "123:50" gives "50"; without a colon the result is empty.
std::string ActivityPage::awardAllCount() {
    const std::vector<std::string> idAndCount = splitText(activity().awardAll, ':');
    return idAndCount.size() > 1 ? idAndCount[1] : "";
}

}  // namespace Tolvane
