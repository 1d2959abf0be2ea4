#include "Tutorial/QVNewbieNpc.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Controller/QVTextureController.h"
#include "Ext/QVViewport.h"
#include "Model/ItemId.h"
#include "Scene/Director.h"
#include "Scene/NineSliceSprite.h"
#include "Text/Label.h"
#include "Tutorial/QVTAction.h"
#include "Tutorial/TutorialStyle.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/QVPopup.h"
#include "View/Dlg/Tutorial/QVShowAniDlgLayer.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

constexpr Size kBubbleSize{230, 154};
constexpr Size kLabelSize{kBubbleSize.width - 20, kBubbleSize.height - 10};
constexpr float kTailHeight = 24;
constexpr float kFontSize = 18;
constexpr int kLabelTag = 100;

// Puts itself in place before it is drawn, also while she is out of sight and her own view is not visited.
class BubbleHolder : public Node {
public:
    static BubbleHolder* create(QVNewbieNpc* speaker) {
        auto* holder = make<BubbleHolder>();
        holder->m_speaker = speaker;
        return holder;
    }

    void visit(Renderer& renderer, const Affine& parentToScreen) override {
        if (const RefPtr<QVNewbieNpc> speaker = m_speaker.lock()) speaker->followHer();
        Node::visit(renderer, parentToScreen);
    }

private:
    WeakPtr<QVNewbieNpc> m_speaker;
};

// The tips about the three chickens follow how far the player has got. Empty when there is nothing to say.
std::string currentTipFor(const std::string& key) {
    if (key == "dragChick") {
        const auto* house = dynamic_cast<QVIsoPasture*>(QVTAction::firstViewOf(ItemId::kChickenHouse));
        const int bought = house ? house->getAnimalCount() : 0;
        return bought == 1 ? "npcTip_buyChick2" : bought == 2 ? "npcTip_buyChick3" : key;
    }
    if (key == "npcTip_speedChick1") {
        constexpr const char* kTips[] = {"npcTip_speedChick1", "npcTip_speedChick2", "npcTip_speedChick3"};
        const int done = QVIsoPasture::getTutorialSpeedUps();
        return done < std::ssize(kTips) ? kTips[done] : "";
    }
    return key == "hide" ? "" : key;
}

}  // namespace

QVNewbieNpc::QVNewbieNpc() : m_bubbleHolder(BubbleHolder::create(this)) {}

void QVNewbieNpc::initSkin() {
    m_figure = QVNpcSpinNode::create();
    setNPCState(QVNpcSpinNode::State::Wait);
    setFigure(m_figure);
    initTip();
    GuideView::initSkin();
}

void QVNewbieNpc::onClick() {
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "npcClicked");
}

Rect QVNewbieNpc::getSpeakingArea() const {
    constexpr Rect kAroundHer{-60, -80, 320, 400};  // with room for the HUD above
    return {getPosition() + kAroundHer.origin, kAroundHer.size};
}

void QVNewbieNpc::initTip() {
    NineSliceSprite* bubble = QVTextureController::shared()->createScale9Sprite("DlgTipHorizontal.png");
    if (!bubble) return;
    bubble->setCapInsets({81, 68, 1, 2});
    bubble->setPreferredSize(kBubbleSize);
    bubble->setAnchorPoint({});
    bubble->setVisible(false);

    Label* label = Label::create("", TutorialStyle::kFont, kFontSize, kLabelSize, TextAlignment::Center);
    label->setVerticalAlignment(VerticalAlignment::Center);
    label->setColor(TutorialStyle::kInk);
    label->setPosition(kBubbleSize.width / 2, (kBubbleSize.height + kTailHeight) / 2);
    bubble->addChild(label, 0, kLabelTag);
    m_bubbleHolder->removeAllChildren();
    m_bubble = bubble;
    m_bubbleHolder->addChild(bubble);
}

void QVNewbieNpc::onEnter() {
    GuideView::onEnter();
    UIUtil::addChildToLayer(ContainerTag::kLoot, m_bubbleHolder, kBubbleHolderTag);
    followHer();
}

void QVNewbieNpc::onExit() {
    m_bubbleHolder->removeFromParent();
    GuideView::onExit();
}

void QVNewbieNpc::followHer() {
    const Node* layer = m_bubbleHolder->getParent();
    if (!layer || !m_figure) return;
    const Point corner{m_figure->getWidth() - 52, m_figure->getHeight() - 72};  // in her view
    const Point at = layer->convertToNodeSpace(convertToWorldSpace(corner));
    const Point across = layer->convertToNodeSpace(convertToWorldSpace(corner + Point{1, 0}));
    // Her words are there to be read: zoomed out, the bubble keeps the size that it has at the home zoom.
    const Node* stage = QVGameController::shared()->getIsoStage();
    const float zoom = stage ? stage->getScale() : 0;
    const float alongTheMap = at.distanceTo(across);
    const float scale =
        zoom > 0 ? std::max(alongTheMap, alongTheMap / zoom * QVViewport::getResolutionRate()) : alongTheMap;
    m_bubbleHolder->setScale(scale);
    // A lesson that she plays again speaks for itself, and her words over it would hide part of it.
    const QVPopup* current = QVPopupManager::shared()->getCurrentPopup();
    const bool isReplaying = dynamic_cast<const QVShowAniDlgLayer*>(current);
    // A dialog that has come up over what she speaks of, such as a new level's or the one that her words ask the
    // player to open, is not what they are about, and they would stand bright over its veil.
    const bool isElsewhere = current && current->isModal() && current != m_spokenOver.get();
    // Out of sight she is culled, not hidden: her words stay, at the window's edge.
    m_bubbleHolder->setVisible(!isReplaying && !isElsewhere);
    // Where a zoom or a pan takes her to the edge of the window, her words stay whole inside it.
    const Size window = Director::shared()->getWinSize();
    const Point start = layer->convertToWorldSpace(at);
    const Point end = layer->convertToWorldSpace(at + Point{kBubbleSize.width, kBubbleSize.height} * scale);
    const Size size{end.x - start.x, end.y - start.y};
    const Point kept{std::clamp(start.x, 0.f, std::max(0.f, window.width - size.width)),
                     std::clamp(start.y, 0.f, std::max(0.f, window.height - size.height))};
    // Nor do they hide what the player has to read or press, over a dialog, the HUD or the map; where there is no
    // room for them, they wait for it.
    const bool speaks = m_bubbleHolder->isVisible() && m_bubble && m_bubble->isVisible();
    if (!speaks) {
        m_placer.forget();
        return m_bubbleHolder->setPosition(layer->convertToNodeSpace(kept));
    }
    const std::optional<Point> place = m_placer.place({kept, size});
    m_bubbleHolder->setVisible(place.has_value());
    if (place) m_bubbleHolder->setPosition(layer->convertToNodeSpace(*place));
}

void QVNewbieNpc::showTip(const std::string& key) {
    if (!m_bubble) return;
    m_spokenOver = QVPopupManager::shared()->getCurrentPopup();
    const std::string tip = currentTipFor(key);
    m_bubble->setVisible(!tip.empty());
    tipAction(!tip.empty());
    if (tip.empty()) return;
    Label* label = m_bubble->getChildByTag<Label>(kLabelTag);
    label->setFontSize(kFontSize);  // an earlier, longer text may have shrunk it
    UIUtil::fitlabelForHeight(label, localized(tip));
}

void QVNewbieNpc::tipAction(bool pops) {
    m_bubble->stopAllActions();
    m_bubble->setScale(pops ? 0.2f : 1);
    if (pops) m_bubble->runAction(act::scaleTo(0.5f, 1));
}

}  // namespace Tolvane
