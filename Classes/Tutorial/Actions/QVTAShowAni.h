#pragma once

#include "Scene/Node.h"
#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "ShowAni:id" plays an animation over the shop or the choice of animals, and "ShowAni:id,target,index" over a map
// object. An id that contains "Tutorial_Click" is the tapping hand.
class QVTAShowAni : public QVTAction {
public:
    Verdict checkAction(const std::string& argument) override;
    void enterAction() override;
    // Posts "closeAni:" and the id.
    void removeAni();

private:
    bool isClick() const;
    // The target's cell.
    GridPoint fixAnimationPos() const;
    GridPoint fieldCell() const;
    // In the window.
    Point getAniPosition() const;

    RefPtr<Node> m_node;
};

}  // namespace Tolvane
