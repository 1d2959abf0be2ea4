#pragma once

#include <optional>

#include "Model/QVEntity.h"
#include "Scene/Node.h"
#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "showArrow:target,buildState" bounces an arrow over a named place, or over the first of the player's objects with
// that item id which is in that state; state 0 is any. Whatever is tapped removes the arrow, and it comes back as soon
// as the screen is free again. Until something fits it keeps looking, and an object that leaves the state (a field
// that has been sown) takes the arrow away with it.
class QVTAShowArrow : public QVTAction {
public:
    Verdict checkAction(const std::string& argument) override;
    void enterAction() override;
    void removeArrow();

private:
    // On the stage; none when nothing fits. Remembers the object that fits.
    std::optional<Point> findEntityPosition();
    void showArrow(Point point);
    // Twice a second while the arrow shows.
    void checkTarget();

    RefPtr<Node> m_arrow;
    WeakPtr<QVEntity> m_target;       // none for a place or any state
    std::optional<Rect> m_targetBox;  // of the object that it points at, on the stage
};

}  // namespace Tolvane
