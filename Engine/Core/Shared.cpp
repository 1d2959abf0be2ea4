#include "Core/Shared.h"

#include <vector>

namespace engine {

namespace {

using Entry = std::pair<detail::Purge, void*>;

std::vector<Entry>& entries() {
    // Never destroyed: other statics may need it while they are.
    static auto* list = new std::vector<Entry>;
    return *list;
}

}  // namespace

void detail::purgeAtShutdown(Purge purge, void* subject) {
    const Entry entry{purge, subject};
    std::erase(entries(), entry);
    entries().push_back(entry);
}

void purgeAllShared() {
    pool::drain();
    // A destructor may bring a purged object back, which then goes again.
    while (!entries().empty()) {
        const auto [purge, subject] = entries().back();
        entries().pop_back();
        purge(subject);
        pool::drain();
    }
}

}  // namespace engine
