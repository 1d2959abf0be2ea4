/*
 * Works off a first-in, first-out queue of views from a scheduled callback that runs only while
 * views are waiting.
 */
#include "Controller/QVIsoInitManager.h"

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

void QVIsoInitManager::add(QVIsoEntity* view) {
    if (!view) return;
    m_queue.emplace_back(view);
    // Only the view that ends an empty queue starts the callback; buildSome() stops it through
    // clear().
    if (m_queue.size() == 1) Scheduler::shared()->schedule(this, &QVIsoInitManager::buildSome);
}

void QVIsoInitManager::clear() {
    Scheduler::shared()->unschedule(this, &QVIsoInitManager::buildSome);
    m_queue.clear();
}

void QVIsoInitManager::buildSome() {
    for (int built = 0; built < m_initStep && !m_queue.empty();) {
        const RefPtr<QVIsoEntity> view = m_queue.front();
        m_queue.pop_front();
        // Views built meanwhile do not use up the step.
        if (view->isSkinInitialized()) continue;
        view->initSkin();
        ++built;
    }
    if (m_queue.empty()) clear();
}

}  // namespace Tolvane
