/*
 * Turns touches into control events and keeps the button's look in step with its state. The touch
 * callbacks update the highlight before they call sendEvent(), so a handler sees the new state.
 * Changes of state, background or title end in showState(), which picks what to show and falls
 * back on the normal look. Size, opacity, colour and shader are handed down to the parts, hidden
 * backgrounds included, so a change of state needs no new layout.
 */
#include "Widget/ControlButton.h"

#include <algorithm>
#include <cmath>

#include "Input/TouchDispatcher.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"

namespace engine {

namespace {

// Whether a picture of the node or of one below it, shown, covers the point.
bool drawsAt(const Node& node, Point location) {
    // A hidden node rules out its whole branch.
    if (!node.isVisible()) return false;
    const bool isPicture = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSliceSprite*>(&node);
    // Goes by bounding boxes, not pixels. A fully transparent picture does not count, but its
    // children are still asked.
    if (isPicture && node.getOpacity() > 0 && node.worldBoundingBox().contains(location)) return true;
    return std::ranges::any_of(node.getChildren(), [location](const Node* child) { return drawsAt(*child, location); });
}

constexpr int kBackgroundZ = -2;
constexpr int kTitleZ = -1;
constexpr float kTitleMargin = 12;  // at each side
constexpr float kPressedZoom = 1.07f;

constexpr float kMarkDistance = 50;
// Sideways movement per point of rise: "upward" reaches from 36 degrees left to 60 degrees right of straight up.
constexpr float kLeftmostSlope = -0.73f;
constexpr float kRightmostSlope = 1.73f;

// Cuts the fractions off before distances are taken: from 10.9 to 61.0 counts as 51 points, from
// 10.0 to 60.9 as 50.
Point inWholePoints(Point location) {
    return {std::trunc(location.x), std::trunc(location.y)};
}

}  // namespace

ControlButton* ControlButton::create(NineSliceSprite* background) {
    auto* button = make<ControlButton>();
    button->setBackgroundSprite(background);
    return button;
}

ControlButton::ControlButton() : Widget(touchPriority::kButton, Touches::Swallowed), m_title(makeRef<Label>()) {}

bool ControlButton::init() {
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    addChild(m_title, kTitleZ);
    return Widget::init();
}

void ControlButton::addHandler(ControlHandler handler, ControlEvent events) {
    // An empty handler is left out, because calling it would throw.
    if (handler) m_handlers.push_back({std::move(handler), events});
}

void ControlButton::sendEvent(ControlEvent event) {
    // A handler may drop the last other reference to the button, which has to last until the loop
    // ends.
    const RefPtr<Node> self(this);
    // Loops over a copy, so handlers may add or remove handlers. One removed meanwhile is still
    // called for this event.
    for (const Binding& binding : std::vector(m_handlers)) {
        if (includes(binding.events, event)) binding.handler(this, event);
    }
}

void ControlButton::onPress(const Touch&) {
    // Cleared only here, so the marks can still be read after the release.
    m_marks = {};
    setHighlighted(true);
    sendEvent(ControlEvent::TouchDown);
}

void ControlButton::onDrag(const Touch& touch) {
    markMovement(touch);
    // Has to be read before setHighlighted() overwrites it: the highlight doubles as the memory of
    // where the finger last was. From outside to inside gives DragEnter, a further move inside
    // DragInside.
    const bool wasInside = m_highlighted;
    const bool inside = contains(touch.getLocation());
    setHighlighted(inside);
    if (inside) {
        sendEvent(wasInside ? ControlEvent::DragInside : ControlEvent::DragEnter);
    } else {
        sendEvent(wasInside ? ControlEvent::DragExit : ControlEvent::DragOutside);
    }
}

void ControlButton::onRelease(const Touch& touch) {
    setHighlighted(false);
    sendEvent(contains(touch.getLocation()) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

// Sends no event, so handlers that wait for a release do not hear of a cancelled touch.
void ControlButton::onPressCancelled() {
    setHighlighted(false);
}

void ControlButton::markMovement(const Touch& touch) {
    const Point moved = inWholePoints(touch.getLocation()) - inWholePoints(touch.getStartLocation());
    // Marks are only ever added during a touch: a finger that went 51 points and came back still
    // counts as moved. Exactly 50 is not enough.
    m_marks.horizontal |= std::abs(moved.x) > kMarkDistance;
    m_marks.vertical |= std::abs(moved.y) > kMarkDistance;
    // A rise of 20 allows a sideways movement between -14.6 and 34.6: (10, 20) is upward, (-20,
    // 20) is not.
    m_marks.upward |= moved.y > 0 && moved.x > kLeftmostSlope * moved.y && moved.x < kRightmostSlope * moved.y;
}

void ControlButton::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    showState();
}

void ControlButton::setHighlighted(bool highlighted) {
    if (std::exchange(m_highlighted, highlighted) != highlighted) showState();
}

ControlState ControlButton::getState() const {
    if (!isEnabled()) return ControlState::Disabled;
    return m_highlighted ? ControlState::Highlighted : ControlState::Normal;
}

// Tests whether the state has a value of its own, be it a sprite or an optional. An empty title
// that was set is such a value and hides the normal one. The reference points into m_looks.
template <class Property>
const Property& ControlButton::resolve(Property Look::*property, ControlState state) const {
    const Property& own = m_looks[static_cast<std::size_t>(state)].*property;
    return own ? own : m_looks.front().*property;
}

void ControlButton::setBackgroundSprite(NineSliceSprite* background, ControlState state) {
    if (!background) return;
    // The exchange hands over the old sprite's reference, which keeps it alive until it has been
    // removed.
    removeChild(std::exchange(lookOf(state).background, background));
    addChild(background, kBackgroundZ);
    background->setAnchorPoint({0.5f, 0.5f});
    // The button may have been tinted or faded before this sprite came, so it has to catch up.
    background->setColor(getColor());
    background->setOpacity(getOpacity());
    background->setShader(getShader());
    // Needed even when the size stays the same, since this call is what stretches and centres the
    // new background. A button without a size takes that of an 80 by 40 sprite as it is.
    setContentSize(getContentSize() == Size{} ? background->getContentSize() : getContentSize());
    showState();
}

void ControlButton::setBackgroundSpriteFrame(SpriteFrame* frame, ControlState state) {
    if (frame) setBackgroundSprite(NineSliceSprite::createWithSpriteFrame(frame), state);
}

NineSliceSprite* ControlButton::getBackgroundSprite(ControlState state) const {
    return resolve(&Look::background, state);
}

void ControlButton::setTitle(const std::string& title, ControlState state) {
    lookOf(state).title = title;
    showState();
}

std::string ControlButton::getTitle(ControlState state) const {
    return resolve(&Look::title, state).value_or("");
}

void ControlButton::setTitleColor(Color3 color, ControlState state) {
    lookOf(state).titleColor = color;
    showState();
}

std::vector<Node*> ControlButton::parts() const {
    std::vector<Node*> found{m_title};
    for (const Look& look : m_looks) {
        if (look.background) found.push_back(look.background);
    }
    return found;
}

void ControlButton::showState() {
    const ControlState state = getState();
    for (const Look& look : m_looks) {
        // Compares with the resolved sprite, so the normal background stays visible in a state
        // that has none.
        if (look.background) look.background->setVisible(look.background == getBackgroundSprite(state));
    }
    m_title->setString(getTitle(state));
    // With no colour for this state or the normal one, the label keeps the colour it has.
    if (const auto& color = resolve(&Look::titleColor, state)) m_title->setColor(*color);
}

bool ControlButton::contains(Point location) const {
    return Widget::contains(location) || (m_takesTouchesOnPictures && drawsAt(*this, location));
}

void ControlButton::setContentSize(Size size) {
    Widget::setContentSize(size);
    for (Node* part : parts()) {
        // The title is centred but not resized; visit() shrinks it if it is too wide.
        if (part != m_title) part->setContentSize(size);
        part->setPosition(size.center());
    }
}

void ControlButton::setOpacity(std::uint8_t opacity) {
    Widget::setOpacity(opacity);
    for (Node* part : parts()) part->setOpacity(opacity);
}

void ControlButton::setColor(Color3 color) {
    Widget::setColor(color);
    for (Node* part : parts()) {
        // The title is left out because its colour comes from the looks.
        if (part != m_title) part->setColor(color);
    }
}

void ControlButton::setShader(Shader* shader) {
    Widget::setShader(shader);
    for (Node* part : parts()) part->setShader(shader);
}

void ControlButton::visit(Renderer& renderer, const Affine& parentToScreen) {
    // Here, because the title's owner may restyle its label at any time.
    const float room = getContentSize().width - 2 * kTitleMargin;
    const float titleWidth = m_title->getContentSize().width;
    // A button 100 wide has room for 76, so a title of 95 is scaled to 0.8. At a width of 24 or
    // less there is no room to fit into, and the title keeps its full scale.
    const float titleScale = room > 0 && titleWidth > room ? room / titleWidth : 1;
    if (titleScale != m_title->getScale()) m_title->setScale(titleScale);

    Affine zoom;
    if (m_zoomsOnTouchDown && getState() == ControlState::Highlighted) {
        const Point middle = boundingBox().center();
        // Scales about the middle, which therefore stays in place. The box is in the parent's
        // coordinates, so the zoom goes between the parent's transform and the button's own.
        zoom = Affine::translation(middle) * Affine::scaling(kPressedZoom, kPressedZoom) * Affine::translation(-middle);
    }
    Widget::visit(renderer, parentToScreen * zoom);
}

}  // namespace engine
