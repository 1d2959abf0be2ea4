#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// What fruit trees, wild trees, rocks and giant mushrooms have in common: they sway, bounce when tapped, and are
// cleared away with a tool.
class ClearableView : public QVIsoEntity {
protected:
    static bool isItemDragged(int itemId);
    // Whether the dragged tool came from this view's menu.
    bool fitTool() const;
    // Takes one from the package, if there is one.
    static bool takeTool(int toolId);

    // Where its floating texts stand.
    Point gridPoint() const { return getIsoRect().corner().getCCPoint(); }

    void bounce();
    // Starts one sway to and fro unless one is under way.
    void sway(Node* picture);
    // The pulse with which it asks a visitor for help.
    static void beckon(Node* picture);
    void stopMoving(Node* picture);

    // Plays the animation in place of the picture, `lift` points above the footprint's bottom corner, and then calls
    // destroyCollect().
    void showDestroyProgressBar(const std::string& destoryAni, float lift);
    virtual void destroyCollect() = 0;
    bool isDestroying() const { return m_destroying; }

    static void onMerchantsBack();

private:
    void swayActionCallback() { m_swaying = false; }

    bool m_swaying = false;
    bool m_destroying = false;
};

}  // namespace Tolvane
