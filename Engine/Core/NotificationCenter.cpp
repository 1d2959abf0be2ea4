#include "Core/NotificationCenter.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

namespace {

struct Registration {
    std::uint64_t serial = 0;
    WeakPtr<Ref> observer;
    const Ref* sender = nullptr;  // only ever compared
    Handler handler;
};

using List = std::vector<Registration>;  // by rising serial

int removeFrom(List& list, const Ref* observer) {
    return static_cast<int>(std::erase_if(list, [&](const Registration& each) { return each.observer == observer; }));
}

}  // namespace

struct Notifier::Registrations {
    std::map<std::string, List, std::less<>> byName;  // names stay, so that a post can keep its list
    std::uint64_t lastSerial = 0;

    List* find(std::string_view name) {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : &found->second;
    }
};

Notifier::Notifier() : m_registrations(std::make_unique<Registrations>()) {}

Notifier::~Notifier() = default;

void Notifier::addHandler(Ref* observer, Handler handler, std::string_view name, Ref* sender) {
    if (!observer || observerExisted(observer, name)) return;
    List& list = m_registrations->byName[std::string(name)];
    removeFrom(list, nullptr);  // those whose observer is gone
    list.push_back({++m_registrations->lastSerial, observer, sender, std::move(handler)});
}

bool Notifier::observerExisted(const Ref* observer, std::string_view name) const {
    const List* list = m_registrations->find(name);
    return list && observer &&
           std::ranges::any_of(*list, [&](const Registration& each) { return each.observer == observer; });
}

void Notifier::removeObserver(const Ref* observer, std::string_view name) {
    if (List* list = m_registrations->find(name)) removeFrom(*list, observer);
}

int Notifier::removeAllObservers(const Ref* observer) {
    int removed = 0;
    for (auto& [name, list] : m_registrations->byName) removed += removeFrom(list, observer);
    return removed;
}

void Notifier::postNotification(std::string_view name, Ref* object) {
    const List* list = m_registrations->find(name);
    if (!list) return;
    const RefPtr<Notifier> self(this);
    const RefPtr<Ref> heldObject(object);

    // Walking by serial stays right whatever the observers add or remove. The walk ends with the registration
    // that was last when its turn came, so an observer that registers itself again is not called for ever.
    const auto after = [list](std::uint64_t serial) {
        return std::ranges::upper_bound(*list, serial, {}, &Registration::serial);
    };
    for (auto next = list->begin(); next != list->end();) {
        const Registration current = *next;
        const bool wasLast = next + 1 == list->end();
        const RefPtr<Ref> observer = current.observer.lock();
        if (observer && (!current.sender || !object || current.sender == object)) current.handler(object);
        if (wasLast) break;
        next = after(current.serial);
    }
}

}  // namespace engine
