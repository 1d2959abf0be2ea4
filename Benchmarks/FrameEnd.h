#pragma once

#include <functional>

#include "Scene/Scheduler.h"

namespace bench {

// Calls back at the very end of every frame, when it has been drawn, for as long as it lives.
class FrameEnd : public engine::Ref {
public:
    explicit FrameEnd(std::function<void()> onEnd) : m_onEnd(std::move(onEnd)) {}

    bool init() override {
        engine::Scheduler::shared()->schedule(this, &FrameEnd::tick);
        return true;
    }

private:
    // The release pool is emptied last of all.
    struct Pooled : Ref {
        explicit Pooled(FrameEnd* owner) : owner(owner) {}
        ~Pooled() override { owner->m_onEnd(); }

        engine::RefPtr<FrameEnd> owner;
    };

    void tick() { engine::make<Pooled>(this); }

    std::function<void()> m_onEnd;
};

}  // namespace bench
