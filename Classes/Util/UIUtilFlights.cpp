/*
 * Flies icons over the game scene by building a node, putting it in a container and running
 * actions on it. The two flights that take a callback first turn a window point into the
 * container's own space, then run their movement followed by the callback. When their container is
 * missing they run the callback at once, so callers can rely on it for follow-up work. Flying
 * icons stay in their parent under a tag until someone removes them, while the mask takes itself
 * away.
 */
#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Ext/QVViewport.h"
#include "Model/QVGameSession.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Text/BitmapLabel.h"
#include "Util/CommUtil.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Gui/Gui.h"

namespace Tolvane {

namespace {

using Edge = UIUtil::Edge;

constexpr float kRewardSeconds = 1.2f;
constexpr float kTutorialRewardSeconds = 0.5f;
constexpr float kRewardCountScale = 0.4f;
constexpr float kOffScreen = 120;

constexpr float kBareSeconds = 1.5f;
constexpr Point kBareEndOffset{0, 100};
constexpr int kBareTag = 10086;

constexpr float kInputSeconds = 1.5f;
constexpr Point kInputStartOffset{0, 80};
constexpr float kInputStartScale = 1.5f;
constexpr float kInputEndScale = 0.1f;
constexpr int kInputZOrder = 68001;

// Without its picture the icon flies unseen, since rewards are credited when it lands.
Node* createIcon(const std::string& image, Point position, float scale) {
    Sprite* icon = CommUtil::imageToSprite(image);
    if (!icon) icon = Sprite::create();
    icon->setPosition(position);
    icon->setScale(scale);
    return icon;
}

// The position and scale are relative to the icon, so the text moves and shrinks with it. On an
// icon scaled to 0.5, a label scale of 0.4 shows as 0.2.
void addCount(Node& icon, const std::string& text, Point position, float scale) {
    BitmapLabel* label = BitmapLabel::create(text, kCountFont);
    if (!label) return;
    label->setPosition(position);
    label->setScale(scale);
    icon.addChild(label);
}

// The callback gets a null icon here, so a callback must not use its argument unchecked.
void landAtOnce(Callback* onLanded) {
    if (onLanded) onLanded->execute(nullptr);
}

// Gives null when there is no callback; the callers put that null at the end of their sequence.
Action* land(Callback* onLanded) {
    return onLanded ? act::call(onLanded, [onLanded](Ref* icon) { onLanded->execute(icon); }) : nullptr;
}

// Looks up the flight's container without a check, so the caller must have made sure that it
// exists. Left and right flights ignore the target name.
Point endOf(const UIUtil::RewardFlight& flight) {
    const bool isVertical = flight.edge == Edge::Top || flight.edge == Edge::Bottom;
    if (isVertical && !flight.target.empty()) {
        // The container is scaled on any screen but the design's.
        return UIUtil::getContainerByTag(flight.container)
            ->convertToNodeSpace(Gui::shared()->getTargetPos(flight.target));
    }

    const Size screen = Director::shared()->getWinSize();
    // The negated position makes up for how far the UI container has been moved. With the
    // container at (-200, -100), a 1024 x 768 window and a ratio of 0.5, `along` is (712, 484),
    // and a flight to the left edge ends at (80, 484).
    const Point origin = -UIUtil::getContainerByTag(ContainerTag::kUI)->getPosition();
    const Point along = origin + Point{screen.width, screen.height} * flight.ratio;
    switch (flight.edge) {
        case Edge::Top: return {along.x, screen.height + kOffScreen};
        case Edge::Bottom: return {along.x, -kOffScreen};
        case Edge::Left: return {origin.x - kOffScreen, along.y};
        case Edge::Right: break;
    }
    // The right edge is measured from the width of the map, not of the window.
    return {QVGameController::shared()->getMapViewport()->getMapSize().width + kOffScreen, along.y};
}

Action* curveOf(const UIUtil::RewardFlight& flight, Point start) {
    const float seconds = gameSession()->useGuide1 ? kTutorialRewardSeconds : kRewardSeconds;
    const Point end = endOf(flight);
    // Other edges get two zero control points; the top edge gets a curve of its own.
    if (flight.edge != Edge::Top) return act::bezierTo(seconds, {}, {}, end);
    const Point corner{end.x, start.y};
    // For a start at (100, 100) and an end at (500, 700), the control points are (500, 100) and
    // (500, 520). The icon leaves sideways and comes up to the counter from straight below.
    return act::bezierTo(seconds, corner, lerp(end, corner, 0.3f), end);
}

}  // namespace

void UIUtil::playRewardAni(const RewardFlight& flight) {
    Node* container = getContainerByTag(flight.container);
    if (!container) return landAtOnce(flight.onLanded);
    // Must come before the start and the end are converted, as both conversions depend on the
    // container's scale.
    container->setScale(getResolutionRate(true));

    const Point start = container->convertToNodeSpace(flight.start);
    Node* icon = createIcon(flight.image, start, 2 * flight.scale);
    container->addChild(icon, 0, flight.tag);
    addCount(*icon, fmt::format("+{}", flight.count), {}, kRewardCountScale);
    // The eased flight lingers near the start and then darts off: at half time the sine gives
    // about 0.71, which the exponential turns into about 0.13 of the curve.
    icon->runAction(
        act::sequence({act::easeSineOut(act::easeExponentialIn(curveOf(flight, start))), land(flight.onLanded)}));
}

void UIUtil::playRewardAni(Node* parent, Point start, Point end, Size area, const std::string& image, float scale) {
    if (!parent) return;
    Node* icon = createIcon(image, start, 2 * scale);
    parent->addChild(icon, 0, kBareTag);

    // Control points are taken at a share of the straight line, with x kept between 0 and the
    // area's width. From x 100 to x 900 in an area 600 wide, they lie at 500 and 600. The height
    // is not limited, nor is the end point.
    const auto control = [&](float share) {
        const Point onTheWay = lerp(start, end, share);
        return Point{std::max(std::min(onTheWay.x, area.width), 0.f), onTheWay.y};
    };
    icon->runAction(act::bezierTo(kBareSeconds, control(0.5f), control(0.75f), end + kBareEndOffset));
}

void UIUtil::playInputAni(Point target, const std::string& image, Callback* onLanded, float scale, int tag, int count) {
    Node* container = getContainerByTag(ContainerTag::kAnimation);
    if (!container) return landAtOnce(onLanded);

    // Unlike the reward flight, this one takes the container's scale as it finds it.
    const Point end = container->convertToNodeSpace(target);
    Node* icon = createIcon(image, end + kInputStartOffset, kInputStartScale * scale);
    // Puts the count at the icon's lower right corner, in the icon's own coordinates.
    addCount(*icon, fmt::format("-{}", count), {icon->getContentSize().width, 0}, 1);
    container->addChild(icon, kInputZOrder, tag);
    // The three run side by side for the same time, so the callback comes after 1.5 seconds. The
    // end scale is absolute: with a scale of 0.6 the icon shrinks from 0.9 to 0.1.
    Action* sink = act::spawn(
        {act::moveTo(kInputSeconds, end), act::scaleTo(kInputSeconds, kInputEndScale), act::fadeOut(kInputSeconds)});
    icon->runAction(act::sequence({sink, land(onLanded)}));
}

void UIUtil::showMask(float seconds, Point position, const std::string& image) {
    Node* container = getContainerByTag(ContainerTag::kMask);
    if (!container) return;
    // The position is used as it is, in the mask container's own space, with no conversion from
    // the window.
    Node* mask = createIcon(image, position, 1);
    container->addChild(mask);
    mask->runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
}

}  // namespace Tolvane
