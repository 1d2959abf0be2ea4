#pragma once

#include <memory>
#include <string_view>

#include "Core/Callback.h"
#include "Core/Shared.h"

namespace engine {

// Calls the observers of a name, at once and in the order of their registration. Observers are only watched, so
// a registration ends with its observer. Observers may come and go during a post, and posts nest.
class Notifier : public Ref {
public:
    Notifier();
    ~Notifier() override;

    // `function` is a member or a lambda; see handlerOf(). A second registration of one observer under one name
    // is ignored. With a sender, only posts of that object or of none are passed on.
    template <class T, class Function>
    void addObserver(T* observer, Function function, std::string_view name, Ref* sender = nullptr) {
        addHandler(observer, handlerOf(observer, function), name, sender);
    }
    void addHandler(Ref* observer, Handler handler, std::string_view name, Ref* sender = nullptr);
    bool observerExisted(const Ref* observer, std::string_view name) const;
    void removeObserver(const Ref* observer, std::string_view name);
    // Answers how many registrations ended.
    int removeAllObservers(const Ref* observer);

    void postNotification(std::string_view name, Ref* object = nullptr);

private:
    struct Registrations;

    std::unique_ptr<Registrations> m_registrations;
};

// The engine's own notifier.
class NotificationCenter : public Shared<NotificationCenter, Notifier> {};

}  // namespace engine
