/*
 * Fills a column of up to two cards from one row of gameSession()->recommendFriends. bind wires
 * the numbered layout parts to m_slots, drawCell fills or hides each card, and a tap marks the
 * player as added, redraws, and then applies.
 */
#include "View/Dlg/Friend/QVRecommendFriendCell.h"

#include "Model/QVGameSession.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

QVRecommendFriendCell::QVRecommendFriendCell() : QVCellBase("recommendFriendcell.ccbi") {}

QVRecommendFriendCell::~QVRecommendFriendCell() = default;

void QVRecommendFriendCell::bind(LayoutBindings& layout) {
    // Layout names count from 1 and m_slots from 0, so button 2 reads m_slots[1]. The lambda
    // copies the number, as the loop variable moves on.
    for (int number = 1; Slot & slot : m_slots) {
        layout.member("icon", number, slot.card);
        layout.member("portrait", number, slot.portrait);
        layout.member("friendName", number, slot.name);
        layout.member("levelNum", number, slot.level);
        layout.member("addBtn", number, slot.addButton);
        layout.button("onAddBtn", number, this, [this, number] {
            if (!m_slots[number - 1].addButton->hasMovedHorizontally()) addRecommendFriend(number);
        });
        ++number;
    }
}

Dictionary* QVRecommendFriendCell::playerIn(int slot) const {
    // Null stands for a missing list, row or player, and drawCell hides the card for it.
    const Array* rows = gameSession()->recommendFriends;
    const Array* row = rows ? rows->get<Array>(m_cellIndex) : nullptr;
    return row ? row->get<Dictionary>(slot - 1) : nullptr;
}

void QVRecommendFriendCell::drawCell(int row) {
    m_cellIndex = row;
    for (int number = 1; const Slot& slot : m_slots) {
        const Dictionary* player = playerIn(number++);
        slot.card->setVisible(player != nullptr);
        if (!player) continue;
        showImage(slot.portrait, FriendUtil::portraitOf(player->text("photourl")));
        UIUtil::fitLabelText(slot.name, FriendUtil::nameOf(*player), true);
        slot.level->setString(player->text("level"));
        slot.addButton->setEnabled(!FriendUtil::isAdded(*player));
    }
}

void QVRecommendFriendCell::addRecommendFriend(int slot) {
    Dictionary* player = playerIn(slot);
    if (!player) return;
    // Marked before the redraw, which reads the mark to disable the button.
    FriendUtil::markAdded(*player);
    drawCell(m_cellIndex);
    FriendUtil::applyIfPossible(player->intValue("gameuid"), FriendUtil::Notice::Letter);
}

}  // namespace Tolvane
