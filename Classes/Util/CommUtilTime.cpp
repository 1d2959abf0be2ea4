/*
 * Formats durations and dates, reads the clock in seconds and milliseconds, and recognises days
 * and double touches. The longer duration formats build on getClockTimeString. The one piece of
 * state is the time of the last touch, which all callers of isDoubleTouch share.
 */
#include <ctime>

#include "Core/Clock.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalDefine.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"

namespace Tolvane {

namespace {

constexpr std::uint32_t kDoubleTouchMillis = 250;

AppStatic<std::uint32_t> lastTouchMillis;

std::tm localTime(std::time_t unixTime) {
    std::tm fields{};
    // Fills the caller's own record instead of the static one that localtime shares.
    localtime_r(&unixTime, &fields);
    return fields;
}

}  // namespace

// Hours appear only when there are some: 75 gives "01:15" and 3675 gives "01:01:15". They are not
// cut at 24. Zero or less gives all three fields.
std::string CommUtil::getClockTimeString(int seconds) {
    if (seconds <= 0) return "00:00:00";
    const std::string hours = seconds >= kSecondsPerHour ? fmt::format("{:02}:", seconds / kSecondsPerHour) : "";
    return fmt::format("{}{:02}:{:02}", hours, seconds % kSecondsPerHour / kSecondsPerMinute,
                       seconds % kSecondsPerMinute);
}

// Takes the days off first: 90061 gives "01:01:01:01".
std::string CommUtil::getClockTime(int seconds) {
    const std::string days = seconds >= kSecondsPerDay ? fmt::format("{:02}:", seconds / kSecondsPerDay) : "";
    return days + getClockTimeString(seconds % kSecondsPerDay);
}

std::string CommUtil::getClockTimeString2(int seconds) {
    // Days take over only from 25 hours on; 24 and a half hours still read as hours, minutes and
    // seconds.
    if (seconds >= kSecondsPerDay + kSecondsPerHour) {
        return fmt::format("{}{}{}{}", seconds / kSecondsPerDay, localized("days"),
                           seconds % kSecondsPerDay / kSecondsPerHour, localized("hours"));
    }
    // The clock text has two or three fields, so minutes and seconds are counted from the end.
    const std::vector<std::string> fields = splitStr(getClockTimeString(seconds), ":");
    const std::string hours = fields.size() == 3 ? fields.front() + localized("hours") : "";
    return hours + fields[fields.size() - 2] + localized("minutes") + fields.back() + localized("secondes");
}

std::string CommUtil::getTime(std::int64_t unixTime) {
    const std::tm time = localTime(unixTime);
    return fmt::format("{}-{}-{}  {}:{}:{}   ", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                       time.tm_min, time.tm_sec);
}

int CommUtil::getCurrentTime() {
    // The offset is subtracted: a clock at 1000 with an offset of 30 gives 970.
    return static_cast<int>(Clock::now() - QVGlobalDefine::shared()->getDeltaTime());
}

std::uint32_t CommUtil::millisecondNow() {
    // Keeps the low 32 bits, which wrap after about 49.7 days. Unsigned differences stay right
    // across the wrap.
    return static_cast<std::uint32_t>(Clock::nowMillis());
}

bool CommUtil::isInSameDay(std::int64_t unixTime) {
    const std::tm then = localTime(unixTime);
    const std::tm today = localTime(Clock::now());
    return then.tm_year == today.tm_year && then.tm_yday == today.tm_yday;
}

// Call it once for each touch, since every call changes the stored time. A hit clears it, so a
// third quick touch starts a new pair: 1000, 1200 and 1300 give false, true and false.
bool CommUtil::isDoubleTouch() {
    const std::uint32_t now = millisecondNow();
    const bool isSecond = now - *lastTouchMillis < kDoubleTouchMillis;
    *lastTouchMillis = isSecond ? 0 : now;
    return isSecond;
}

}  // namespace Tolvane
