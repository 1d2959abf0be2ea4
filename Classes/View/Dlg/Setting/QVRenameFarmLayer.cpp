/*
 * Shows the active player's name, portrait and level progress, and renames the farm. Each
 * activation reads the player afresh. A new name is sent to the server and shown at once, without
 * waiting for a reply. The portrait button gives way to the portrait picker, which opens this
 * dialog again when it closes.
 */
#include "View/Dlg/Setting/QVRenameFarmLayer.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/InputBox.h"
#include "View/Dlg/Setting/QVChangePortraitLayer.h"
#include "View/Node/QVHeadImgNode.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Palette.h"
#include "Widget/EditBox.h"

namespace Tolvane {
namespace {

// The current name stands in the emptied box almost as dark as typed text: it is what a rename starts from.
constexpr Color3 kCurrentNameGrey{52, 52, 52};

}  // namespace

QVRenameFarmLayer::QVRenameFarmLayer()
    : SharedDialog("rename.ccbi", "QVRenameFarmLayer", PopupTag::kRenameFarm), m_headImage(makeRef<QVHeadImgNode>()) {}

QVRenameFarmLayer::~QVRenameFarmLayer() = default;

void QVRenameFarmLayer::bind(LayoutBindings& layout) {
    layout.member("inputNameTF", m_nameLabel);
    layout.member("m_pLevelTxt", m_levelLabel);
    layout.member("m_pPortraitImage", m_portrait);
    layout.member("m_pLevelBarLayer", m_levelBar);
    layout.button("onFinishEdit", this, &QVRenameFarmLayer::onFinishEdit);
    layout.button("onPortraitBtn", this, &QVRenameFarmLayer::onPortraitBtn);
    layout.button("onCloseClick", this, &QVRenameFarmLayer::onCloseButtonClick);
}

void QVRenameFarmLayer::initialize() {
    m_nameInput = addInputBox(getNode(), {.name = "nameInput",
                                          .position = {450, 205},
                                          .size = {480, 40},
                                          .background = "emptyDlg.png",
                                          .fontSize = 30,
                                          .color = kInk,
                                          .placeholderColor = kCurrentNameGrey,
                                          .maxLength = 15});
}

void QVRenameFarmLayer::onActive() {
    m_headImage->initHeadImg(m_portrait, 1);
    showName();
    updateProgressBar();
}

void QVRenameFarmLayer::showName() {
    m_nameLabel->setString(activePlayer()->displayname);
    // As a placeholder the name isn't part of the box's text, so an untouched box reads as empty
    // and onFinishEdit ignores it.
    m_nameInput->setPlaceHolder(activePlayer()->displayname);
}

// Experience is a running total, so the level's starting point is taken off both numbers: with 750
// points, in a level that runs from 600 to 1000, the bar shows 150 of 400.
void QVRenameFarmLayer::updateProgressBar() {
    const QVPlayer* player = activePlayer();
    const QVLevelDefault* level = QVDatabaseDefault::shared()->levelForKey(player->level);
    const QVLevelDefault* below = QVDatabaseDefault::shared()->levelForKey(player->level - 1);
    // Level 1 needs an entry for level 0 as well, although its value isn't used. If either entry
    // is missing, the bar and the label keep what they show.
    if (!level || !below) return;
    const int start = player->level == 1 ? 0 : below->levelupexp;
    Gui::updateProgressBar(m_levelBar, std::max(player->exp - start, 0), level->levelupexp - start);
    m_levelLabel->setString(std::to_string(player->level));
}

void QVRenameFarmLayer::onFinishEdit() {
    const std::string name = m_nameInput->getText();
    // An empty name, the default farm name and the present name are dropped without a message.
    if (name.empty() || name == localized("MyFarm") || name == activePlayer()->displayname) return;
    QVNetCommand::create("user/ChangeFarmName")->add("farmname", name)->send();
    // Has to come before showName(), which reads the name back from the player.
    activePlayer()->displayname = name;
    Gui::shared()->setFarmName(name);
    Gui::shared()->showHeadImg();
    showName();
    QVShowScrollingText::showKey("freegift_sendSuccess");
}

void QVRenameFarmLayer::onPortraitBtn() {
    close();
    QVChangePortraitLayer::shared()->open();
}

}  // namespace Tolvane
