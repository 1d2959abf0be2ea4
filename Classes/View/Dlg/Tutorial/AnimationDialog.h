#pragma once

#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

// A dialog that loops an explaining animation. Its close button pops up once that has been seen.
class AnimationDialog : public GameUIFactory {
public:
    using GameUIFactory::GameUIFactory;

protected:
    static constexpr char kFarmSchematic[] = "Tutorial_FarmSchematic";
    static constexpr char kMatingSchematic[] = "Tutorial_AniMateSchematic";

    void bind(LayoutBindings& layout) override;
    // Hides and empties the animation's layer, and the close button until the animation has played.
    void clearAnimation();
    // Adds a node playing m_animation at the top of the layer, shows the layer, and answers the node.
    Node* showAnimation(Point position);
    std::string closedMessage() const { return "closeAniDlg:" + m_animation; }

    std::string m_animation;
    RefPtr<Node> m_animationLayer;
    bool m_holdsBackUntilPlayed = true;  // the back key waits for the close button

private:
    void spineCallBack();
    void onCloseAnimation();

    RefPtr<Node> m_closeButton;
};

}  // namespace Tolvane
