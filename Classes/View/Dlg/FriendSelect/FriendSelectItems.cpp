/*
 * Draws the rows of the two lists in the friend selector, candidates and chosen friends. The rows
 * keep no copy of their entry: both ask FriendSelectUI for it by index, and their buttons hand the
 * index back to move the friend to the other list.
 */
#include "View/Dlg/FriendSelect/FriendSelectItems.h"

#include "Text/Label.h"
#include "Util/UIUtil.h"
#include "View/Dlg/FriendSelect/FriendSelectUI.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// A null row comes from an index outside the list and must not be read.
void showName(Label* label, const FriendSelectUI::Row* row) {
    UIUtil::fitLabelText(label, row ? row->name : "", true);
}

}  // namespace

void FriendSelectItem::bind(LayoutBindings& layout) {
    layout.member("m_friendName", m_nameLabel);
    layout.button("onSelectBtn", this, &FriendSelectItem::onSelectBtn);
}

void FriendSelectItem::drawCell(int row) {
    showName(m_nameLabel, FriendSelectUI::shared()->getCurSelectItemByIdx(row));
}

void FriendSelectItem::onSelectBtn(ControlButton* sender) {
    // A vertical drag is a scroll of the list, not a choice.
    if (!sender->hasMovedVertically()) FriendSelectUI::shared()->selectItemByIdx(getIndex());
}

void FriendSelectedItem::bind(LayoutBindings& layout) {
    layout.member("m_friendName", m_nameLabel);
    layout.button("onDeleteBtn", this, &FriendSelectedItem::onDeleteBtn);
}

void FriendSelectedItem::drawCell(int row) {
    showName(m_nameLabel, FriendSelectUI::shared()->getCurSelectedItemByIdx(row));
}

void FriendSelectedItem::onDeleteBtn(ControlButton* sender) {
    if (!sender->hasMovedVertically()) FriendSelectUI::shared()->deleteItemByIdx(getIndex());
}

}  // namespace Tolvane
