/*
 * Logs a function's name the first time it is reported; a lock guards the shared set of names
 * already logged.
 */
#include "Prelude.h"

#include <mutex>
#include <set>

namespace Tolvane {

void logNotBuiltOnce(std::source_location where) {
    static std::mutex mutex;
    static std::set<std::string_view> logged;
    const std::lock_guard lock(mutex);
    if (logged.insert(where.function_name()).second) logDebug("not built yet: {}", where.function_name());
}

}  // namespace Tolvane
