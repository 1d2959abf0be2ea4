#pragma once

#include "Widget/Widget.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

// A window onto a larger container, which the finger drags and flings. The view's own content size is the window;
// it sees touches without swallowing them.
class ScrollView : public Widget {
public:
    static ScrollView* create(Size viewSize);
    explicit ScrollView(Size viewSize);
    bool init() override;

    // What scrolls is added to the container, whose content size says how far.
    Node* getContainer() const { return m_container; }
    Size getViewSize() const { return getContentSize(); }
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection getDirection() const { return m_direction; }
    // On by default: the content can be pulled past its ends, and springs back.
    void setBounceable(bool bounces) { m_bounces = bounces; }

    // The offset is the container's position. At (0, 0) its left and bottom ends show; at the minimum, its right
    // and top ends. Content smaller than the view rests at the upper left.
    Point getContentOffset() const { return m_container->getPosition(); }
    Point minContainerOffset() const;
    void setContentOffset(Point offset);
    void setContentOffsetInDuration(Point offset, float seconds);

    void visit(Renderer& renderer, const Affine& parentToScreen) override;

protected:
    // Where the content goes when it is placed at `offset`; drags and animations do not ask.
    virtual Point placementFor(Point offset) { return offset; }
    virtual void onScrolled() {}
    // Whether the touch is, or has been, far enough from its start to be a drag.
    bool isScrolledBy(const Touch& touch) const;

    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void onPressCancelled() override;

private:
    Point alongDirection(Point movement) const;
    Point withinBounds(Point offset) const;
    void moveContent(Point offset);
    void stopMoving();
    void measureSpeed();
    void glide();
    void springBack();

    RefPtr<Node> m_container;
    ScrollDirection m_direction = ScrollDirection::Both;
    bool m_bounces = true;
    bool m_touchMoved = false;
    Point m_draggedThisFrame;
    Point m_speed;  // points a frame
};

}  // namespace engine
