#pragma once

#include "Tutorial/BubblePlacer.h"
#include "Tutorial/GuideView.h"
#include "View/Node/QVNpcSpinNode.h"

namespace Tolvane {

class QVPopup;

// The girl who leads through the newbie tutorial. She speaks through a bubble over her head, and a tap on her replays
// the last explanation. The bubble follows her on the stage but is drawn over the dialogs and the HUD, which would
// otherwise hide what she says about them; where it would hide what the player has to read or press, it stands aside.
// Over a dialog that has come up since she began to speak, which her words are not about, it waits until it closes.
class QVNewbieNpc : public GuideView {
public:
    static constexpr int kBubbleHolderTag = 2510;  // in the layer over the popups

    void initSkin() override;
    void onClick() override;
    void setNPCState(QVNpcSpinNode::State state) { m_figure->init(getNpcName(), state, true); }
    QVNpcSpinNode* getNpcNode() const { return m_figure; }

    // "hide" and the empty key hide the bubble.
    void showTip(const std::string& key);
    // What she and her bubble cover of the stage.
    Rect getSpeakingArea() const;

    QVNewbieNpc();
    void onEnter() override;
    void onExit() override;

    // Puts the holder where her head is, at the stage's zoom but never smaller than at the home zoom, and where it
    // hides nothing that matters.
    void followHer();

private:
    void initTip();
    // Pops the bubble in, or stops it at its full size.
    void tipAction(bool pops);

    RefPtr<QVNpcSpinNode> m_figure;
    RefPtr<Node> m_bubble;
    RefPtr<Node> m_bubbleHolder;  // in the layer over the popups
    // The dialog that was open when she began to speak, which is what she speaks of; none for the map.
    WeakPtr<QVPopup> m_spokenOver;
    BubblePlacer m_placer;
};

}  // namespace Tolvane
