#pragma once

#include <optional>

#include "Scene/Node.h"
#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "showArrow:target,buildState" bounces an arrow over a named place, or over the first of the player's objects with
// that item id which is in that state; state 0 is any. Whatever is tapped removes the arrow, and it comes back as soon
// as the screen is free again.
class QVTAShowArrow : public QVTAction {
public:
    Verdict checkAction(const std::string& argument) override;
    void enterAction() override;
    void removeArrow();

private:
    // On the stage; none when nothing fits.
    std::optional<Point> findEntityPosition() const;
    void showArrow(Point point);

    RefPtr<Node> m_arrow;
};

}  // namespace Tolvane
