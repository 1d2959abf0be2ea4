/*
 * Words the milliseconds since construction for describe() and markTime(); a mark does not restart
 * the watch, so later marks include the earlier spans.
 */
#include "Util/QVTimeWatch.h"

#include "Util/CommUtil.h"

namespace Tolvane {

QVTimeWatch::QVTimeWatch(std::string_view label, int level)
    : m_level(level), m_label(label), m_startMillis(CommUtil::millisecondNow()) {}

std::string QVTimeWatch::timeUsedBy(std::string_view name) const {
    return fmt::format("{} used time: {} ms", name, CommUtil::millisecondNow() - m_startMillis);
}

}  // namespace Tolvane
