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
    // Starts afresh with m_animation, and answers its node.
    Node* showAnimation(Point position);
    std::string closedMessage() const { return "closeAniDlg:" + m_animation; }

    std::string m_animation;
    RefPtr<Node> m_animationLayer;

private:
    void spineCallBack();
    void onCloseAnimation();

    RefPtr<Node> m_closeButton;
};

}  // namespace Tolvane
