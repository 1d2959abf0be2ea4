/*
 * Gathers short helpers that map views call for visit checks, grid offsets, the held tool, item
 * costs and hint pictures. They keep no state of their own and mostly wrap the shared controllers,
 * layers and dialogs.
 */
#include "View/Iso/ViewKit.h"

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Map/QVMap.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/Reward.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/ContainerTag.h"

namespace Tolvane {

bool isOnFriendsFarm() {
    return QVGameController::shared()->isVisitFriendHome();
}

// Subtracting the position of cell (0, 0) leaves a pure displacement, which can be added to a
// position anywhere on the map.
Point cellOffset(int x, int y) {
    return QVMap::gridToOpengl(x, y) - QVMap::gridToOpengl(0, 0);
}

// The last tool is remembered after its drag, so it is the cursor that says whether one is held.
GameTool* draggedTool() {
    const Node* cursors = UIUtil::getContainerByTag(ContainerTag::kCursorLayer);
    return cursors && cursors->getChildByTag(ContainerTag::kCursor) ? GameTool::current() : nullptr;
}

void flyInput(QVIsoEntity& view, int itemId, int count) {
    // Item 5 with a count of 2 becomes the text "5:2".
    view.flyInputs({std::to_string(itemId) + ':' + std::to_string(count)});
}

void offerForCash(QVIsoEntity& view, int itemId) {
    QVWarnLayer::shared()->show(&view, Reward::amount(std::to_string(itemId), 1), true, false);
}

Sprite* createBubble(const std::string& icon, float iconScale) {
    Sprite* bubble = CommUtil::imageToSprite("NpcTip.png");
    Sprite* content = CommUtil::imageToSprite(icon);
    if (!bubble || !content) return nullptr;
    content->setScale(iconScale);
    // A bubble of 100 by 80 has its centre at (50, 40), so the icon goes to (55, 50).
    content->setPosition(bubble->getContentSize().center() * 0.5f + Point{30, 30});
    bubble->addChild(content, 0, kBubbleIconTag);
    return bubble;
}

Node* createFirstUseArrow() {
    Node* arrow = BoardUtil::picture("DownArrow.png");
    // The jump has no displacement, so the arrow lands where it started and doesn't drift however
    // often it repeats.
    arrow->runAction(act::repeatForever(act::jumpBy(1.5f, {}, 40, 2)));
    arrow->addName("firstUseHint");
    return arrow;
}

}  // namespace Tolvane
