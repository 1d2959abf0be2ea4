#pragma once

#include <optional>

#include "View/Node/QVNode.h"

namespace Tolvane {

// What the map needs of every view: a class name for kind tests, a display rectangle for culling and picking, and
// the flags of the footprint outline.
class QVIsoSprite : public QVNode {
public:
    // Kind. The test compares the exact name; it does not walk the class chain.
    virtual const std::string& getClassName() const { return m_className; }
    virtual void setClassName(std::string name) { m_className = std::move(name); }
    virtual bool instanceof (std::string_view name) const { return m_className == name; }

    // The display rectangle is where the content lies in the parent's space. Give it a size and then the offset of
    // the content's top-left corner, or a whole rectangle; each move of the view puts it back on that offset.
    virtual Rect getBoundBox() const { return m_displayRect; }
    void setDisplayContentSize(float width, float height) { setDisplayContentSize(Size{width, height}); }
    void setDisplayContentSize(Size size);
    virtual void setDisplayContentSize(const Node* content, bool adjustByAnchor);
    void setDisplayContentRect(const Rect& rect);
    void setDisplayContentRect(const Node* content);
    void setContentPosition(float x, float y) { setContentPosition(Point{x, y}); }
    void setContentPosition(Point origin);
    // Shifts the rectangle from where it is now; `fromTop` lowers it by its height as well.
    void setContentPositionOffset(float dx, float dy, bool fromTop);
    void setContentPositionOffset(const Node* content);
    Point getContentPositionOffset() const { return m_contentOffset; }
    // For content whose anchor is not its top-left corner.
    void adjustByAnchorPoint(Point anchor);

    // A view whose picture joins its neighbours' has no display rectangle, so it is never hidden; a box in its own
    // space spares drawing it while the box is out of sight. It only culls: picking, depth and ticks see the view as
    // before, visible and awake, and the layer only stops visiting it while the box stays out of sight.
    void setCullingBox(const Rect& box);

    // Whether the view is to be drawn. A view with a display size is also shown or hidden accordingly, unless it
    // is being dragged.
    virtual bool isInViewPort();
    // A hidden view's layer asks whether it may stop visiting it; see ViewLayer.
    bool fallAsleep() { return m_isAsleep = canSleep(); }
    // Right after a visit, a visible view's layer asks whether its culling box kept it out of sight, so that the
    // layer need not visit it until the box, in the layer's space, comes into sight or the view changes. Then gives
    // that box.
    std::optional<Rect> restOutOfSight();

    // Display flags
    virtual bool getIsDrawGrid() const { return m_isDrawGrid; }
    virtual void setIsDrawGrid(bool draw) { m_isDrawGrid = draw; }
    virtual bool getIsGridToRed() const { return m_isGridToRed; }
    virtual void setIsGridToRed(bool red) { m_isGridToRed = red; }
    virtual bool getIsHighlighted() const { return m_isHighlighted; }
    virtual void setIsHighlighted(bool highlighted) { m_isHighlighted = highlighted; }

    // The footprint outline; a view without a footprint has none.
    virtual void drawIsoGrid(Renderer&, const Affine&) {}
    // A debugging aid: outlines the display rectangle in red, drawBound only once it has been given.
    void drawBound(Renderer& renderer, const Affine& toScreen) const;
    void drawPoly(Renderer& renderer, const Affine& toScreen) const;

    using QVNode::setPosition;
    void setPosition(Point position) override;
    // Whatever moves, turns or scales the culling box wakes the view.
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setRotation(float degrees) override;
    void setAnchorPoint(Point anchor) override;
    void setContentSize(Size size) override;
    void setVisible(bool visible) override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;

protected:
    void readAheadOwn(int step) const override;
    // A view draws nothing of its own but what draw() does, after its culling.
    bool mayRecordItsChildren() const override { return true; }
    bool isDisplaySizeSet() const { return m_isDisplaySizeSet; }
    // True while the view hangs in the layer of things being dragged.
    bool isBeingMoved() const;
    // Out of sight by the culling box, when it has one and no display rectangle.
    bool isCulledByBox() const;
    // True when a visit would do nothing but compare the display rectangle with the view port.
    virtual bool canSleep() const { return m_isDisplaySizeSet; }
    void wake();

    // Names the current picture or skeleton; the views keep it as they see fit.
    std::string m_skinKey;

private:
    std::string m_className;
    Rect m_displayRect;
    Point m_contentOffset;
    Rect m_cullingBox;
    bool m_isDisplaySizeSet = false;
    bool m_hasCullingBox = false;
    bool m_isAsleep = false;
    bool m_wasCulledByBox = false;  // by the last visit
    bool m_isDrawGrid = false;
    bool m_isGridToRed = false;
    bool m_isHighlighted = false;
};

}  // namespace Tolvane
