#pragma once

#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

// A dialog that lies open like a book, and whose pages turn under the finger. Besides the spread that is read, each
// side has a second page that does the turning. Spreads count from 1.
class TurningBook : public GameUIFactory {
public:
    using GameUIFactory::GameUIFactory;

protected:
    enum class Side { Left, Right };
    enum class Sheet { Lying, Turning };

    // Binds the turning pages and the close button.
    void bind(LayoutBindings& layout) override;

    virtual int pageCount() const = 0;
    virtual void drawSide(Side side, Sheet sheet, int page) = 0;
    // A finger is down. It then lifts without having moved, which is a tap; either way the cells are released.
    virtual void pressCells(Touch* touch) = 0;
    virtual void tapCell(Touch* touch) = 0;
    virtual void releaseCells() = 0;

    void drawMainSpread();
    // Ends whatever turn a close has cut short.
    void comeToRest();
    // Turns to the next spread by itself.
    void leafOn(float seconds);

    int m_page = 1;

private:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    Side draggedSide() const;
    bool canTurn(Side side) const;
    float progressOf(const Touch& touch) const;
    // Which way a turn of that side leafs, and tilts its page.
    static int signOf(Side side) { return side == Side::Right ? 1 : -1; }
    Node* turningPage(Side side) const { return side == Side::Right ? m_assistPageRight : m_assistPageLeft; }
    void showTurningPage(Side side);
    Node* liftPage(Side side);
    void dragPage(Side side, float progress);
    void dragPageEnd(Side side, float progress);
    void changePage(Side side, float fromProgress, float seconds);
    void layPageDown(Side side);
    void changePageCallBack();

    RefPtr<Node> m_assistPageLeft;
    RefPtr<Node> m_assistPageRight;
    RefPtr<ControlButton> m_closeButton;
    Point m_touchStart;
    bool m_isTouchSpent = true;  // it has turned a page, or began while one was turning
    bool m_isDragging = false;
    bool m_isChangingPage = false;
    bool m_isSoundArmed = true;
};

}  // namespace Tolvane
