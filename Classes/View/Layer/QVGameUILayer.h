#pragma once

#include <cstdint>
#include <optional>

#include "Map/GridPoint.h"
#include "View/Layer/QVLayer.h"

namespace Tolvane {

class QVIsoEntity;

// Everything above the map: the HUD, the popups, floating texts and the dragged tool. It follows the finger while a
// tool is dragged, lights the map view under it, and applies the tool where the finger lifts.
class QVGameUILayer : public QVLayer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The containers
    Node* getPopupLayer() const { return m_popupLayer; }
    Node* getLootLayer() const { return m_lootLayer; }
    Node* getLootLayer2() const { return m_lootLayer2; }
    Node* getCursorLayer() const { return m_cursorLayer; }
    // Only the popup layer takes objects this way; the child's tag is also its z order.
    void addObject(Node* node, int layerTag, int childTag);

    virtual Node* getCursor() const { return m_cursor; }
    virtual void setCursor(Node* cursor) { m_cursor = cursor; }

    // Touches. None is swallowed; a drag that began on a tool button arrives in the multi-touch sets.
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchesMoved(const TouchSet& touches) override;
    void onTouchesEnded(const TouchSet& touches) override;
    // A cancelled touch drops a dragged tool nowhere.
    void onTouchCancelled(Touch* touch) override;
    void onTouchesCancelled(const TouchSet& touches) override;

    // Lights the map views at the cell and offers them the dragged tool; those that the finger left go dark.
    void onFingerOver(GridPoint cell);
    // Switches every lit map view off.
    void highlightedTouchEnd(GridPoint cell);

private:
    static std::int64_t millisecondNow();

    Node* addContainer(Node* container, int tag);
    Node* draggedTool() const;
    bool isToolMenuOpen() const;
    void touchToolMenu(Touch* touch);
    void moveCursorWith(Touch* touch);
    void keepToolMenuInStep();
    void releaseToolMenu(Touch* touch);
    void dropTool(Touch* touch);
    void enterView(QVIsoEntity& view);
    void catchUpWithFinger();

    RefPtr<Node> m_cursor;
    Node* m_lootLayer = nullptr;
    Node* m_lootLayer2 = nullptr;
    Node* m_popupLayer = nullptr;
    Node* m_cursorLayer = nullptr;

    std::int64_t m_lastFingerOverTime = 0;   // milliseconds
    std::optional<GridPoint> m_skippedCell;  // of the last move, if it came too soon after the one before
    bool m_movedFar = false;
    bool m_spedUp = false;  // this touch pressed the menu's speed button, which may be gone by its end
};

}  // namespace Tolvane
