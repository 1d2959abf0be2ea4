#pragma once

#include <memory>

namespace engine {

// Owns the name of an OpenGL object. The name means something only while the context that made it lives, so an
// object whose context is gone is simply forgotten.
class GpuObject {
public:
    // Lives as long as one OpenGL context.
    struct Context {};
    using Deleter = void (*)(unsigned name);

    GpuObject() = default;
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { reset(); }

    void assign(const std::shared_ptr<Context>& context, unsigned name, Deleter deleter) {
        reset();
        m_context = context;
        m_name = name;
        m_deleter = deleter;
    }

    void reset() {
        if (!m_context.expired()) m_deleter(m_name);
        m_context.reset();
        m_name = 0;
    }

    bool belongsTo(const std::shared_ptr<Context>& context) const { return m_context.lock() == context; }
    unsigned name() const { return m_name; }

private:
    std::weak_ptr<Context> m_context;
    unsigned m_name = 0;
    Deleter m_deleter = nullptr;
};

}  // namespace engine
