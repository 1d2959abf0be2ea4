/*
 * Draws each page dot as two stacked pictures and makes one of them visible at a time. show() tags
 * the dots with their index and select() compares those tags, so show() has to fill the holder
 * first.
 */
#include "View/Dlg/ClickTips/QVCircleTabBar.h"

#include "View/Dlg/ClickTips/BoardUtil.h"

namespace Tolvane {
namespace {

constexpr int kUnselectedTag = 0;
constexpr int kSelectedTag = 1;

}  // namespace

void QVCircleTabBar::show(int count, Node* holder) {
    for (int index = 0; index < count; ++index)
        BoardUtil::put(*holder, createCircleTab(), {index * gap, 0}, index, index);
}

void QVCircleTabBar::select(int index, Node* holder) {
    // Treats each child of the holder as a dot, so the holder must contain nothing else.
    for (Node* dot : holder->getChildren()) setSelected(dot->getTag() == index, dot);
}

Node* QVCircleTabBar::createCircleTab() {
    Node* dot = Node::create();
    dot->addChild(BoardUtil::picture("selected.png"), 0, kSelectedTag);
    dot->addChild(BoardUtil::picture("unselected.png"), 0, kUnselectedTag);
    setSelected(false, dot);
    return dot;
}

void QVCircleTabBar::setSelected(bool selected, Node* dot) {
    dot->getChildByTag(kSelectedTag)->setVisible(selected);
    dot->getChildByTag(kUnselectedTag)->setVisible(!selected);
}

}  // namespace Tolvane
