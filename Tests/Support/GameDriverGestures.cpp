// The driver's fingers and keys.

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Gestures.h"
#include "Input/Input.h"
#include "Map/QVMap.h"
#include "Scene/Director.h"
#include "Scene/GLView.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Support/DriverState.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameScene.h"
#include "Widget/ScrollView.h"

namespace support {
namespace {

using namespace engine;
using namespace Tolvane;

constexpr float kGlideStep = 30;    // points a frame
constexpr int kRestFrames = 4;      // after which a lifted finger no longer flings what it dragged
constexpr float kEdgeShare = 0.2f;  // of the window, on each side: where the HUD may cover the map
constexpr Point kToolLift = {0, 60};
constexpr float kPinchReach = 80;
constexpr int kPinchFrames = 5;
constexpr Size kWorldSize = {7170, 4030};

// A person's hand
constexpr int kShortestClickMillis = 60;
constexpr int kLongestClickMillis = 250;
constexpr float kMouseStep = 10;    // points an event
constexpr int kEventsPerFrame = 2;  // a mouse reports at 60 Hz
constexpr float kAimMargin = 0.2f;  // of a picture's width and height, on each side, where nobody aims
constexpr float kZoomPerNotch = 1.12f;
constexpr int kWheelFrames = 8;

Size windowSize() {
    return Director::shared()->getWinSize();
}

// The middle 60 percent of the window passes in each direction: with a width of 1000 points, x has
// to lie between 200 and 800. The cell gestures scroll the map first when a cell fails this.
bool isClearOfEdges(Point point) {
    const Size window = windowSize();
    const Point margin = {window.width * kEdgeShare, window.height * kEdgeShare};
    return Rect{margin, window * (1 - 2 * kEdgeShare)}.contains(point);
}

Node* stage() {
    const QVGameScene* scene = QVGameScene::existing();
    Node* stage = scene ? scene->getChildByTag(ContainerTag::kStage) : nullptr;
    if (!stage) ADD_FAILURE() << "There is no map";
    return stage;
}

SDL_Event mouseButton(Point point, bool down) {
    // The event takes pixels in whole numbers, so the point is converted first and then rounded.
    const Point pixel = GLView::shared()->convertToPixel(point);
    SDL_Event event = {};
    event.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                    .button = SDL_BUTTON_LEFT,
                    .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                    .clicks = 1,
                    .x = static_cast<Sint32>(std::lround(pixel.x)),
                    .y = static_cast<Sint32>(std::lround(pixel.y))};
    return event;
}

SDL_Event mouseMotion(Point point) {
    const Point pixel = GLView::shared()->convertToPixel(point);
    SDL_Event event = {};
    event.motion = {.type = SDL_MOUSEMOTION,
                    .state = SDL_BUTTON_LMASK,
                    .x = static_cast<Sint32>(std::lround(pixel.x)),
                    .y = static_cast<Sint32>(std::lround(pixel.y))};
    return event;
}

SDL_Event wheel(float notches, Point at) {
    const Point pixel = GLView::shared()->convertToPixel(at);
    SDL_Event event = {};
    event.wheel = {.type = SDL_MOUSEWHEEL,
                   .y = static_cast<Sint32>(std::lround(notches)),
                   .direction = SDL_MOUSEWHEEL_NORMAL,
                   .preciseY = notches,
                   .mouseX = static_cast<Sint32>(std::lround(pixel.x)),
                   .mouseY = static_cast<Sint32>(std::lround(pixel.y))};
    return event;
}

// Labels do not count, so aimAt falls back to pointOf for a node that is made of nothing else.
bool isPicture(const Node* node) {
    return dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSliceSprite*>(node) ||
           dynamic_cast<const SkeletonAnimation*>(node);
}

// Starts from the whole window and cuts it down by each ScrollView around the node. The walk
// begins at the parent, so a ScrollView is not clipped by its own box. What is scrolled out of its
// list ends up with an empty share.
Rect clipOf(const Node* node) {
    Rect clip = {{}, windowSize()};
    for (const Node* outer = node->getParent(); outer; outer = outer->getParent()) {
        if (dynamic_cast<const ScrollView*>(outer)) clip = clip.intersection(outer->worldBoundingBox());
    }
    return clip;
}

// A hidden node ends its whole branch, while one with zero opacity loses just its own picture and
// its children are still visited. The boxes are what is left after clipping, so that aimAt cannot
// pick a spot that is scrolled away.
void collectPictures(const Node* node, std::vector<Rect>& seen) {
    if (!node->isVisible()) return;
    if (isPicture(node) && node->getOpacity() > 0) {
        const Rect box = node->worldBoundingBox().intersection(clipOf(node));
        if (!box.isEmpty()) seen.push_back(box);
    }
    for (const Node* child : node->getChildren()) collectPictures(child, seen);
}

// The map picks its views by their footprints and pictures; everything else is hit by its box.
testing::AssertionResult canBeHit(const Node& node) {
    if (dynamic_cast<const QVIsoEntity*>(&node) || !node.worldBoundingBox().isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << (node.getNames().empty() ? "?" : node.getNames().front())
                                       << "\" has an empty box, so no touch can hit it";
}

}  // namespace

host::PhoneInput::Extent windowPixels() {
    const Size frame = GLView::shared()->getFrameSize();
    return {static_cast<int>(frame.width), static_cast<int>(frame.height)};
}

// touchDown, touchMove and touchUp choose between touch and mouse by this flag, so a change in
// mid-gesture would begin a press one way and end it the other. The dice start over from the seed,
// which makes the aims and click lengths repeat from run to run.
void GameDriver::touchLikeAPerson(bool person) {
    ASSERT_TRUE(m_state->fingers.empty()) << "A finger is down";
    m_state->isPerson = person;
    m_state->hand = Dice(m_state->start.seed);
}

void GameDriver::tap(Point point) {
    touchDown(point);
    if (m_state->isPerson) {
        wait(Duration(m_state->hand.between(kShortestClickMillis, kLongestClickMillis)));
    } else {
        // At least one frame passes with the finger down, so that press and release do not fall
        // into the same one.
        step();
    }
    touchUp();
    settle();
}

void GameDriver::tap(Cell cell) {
    // The scroll moves the cell, so its point is worked out again for the tap and not kept from
    // the check.
    if (!isClearOfEdges(pointOf(cell))) lookAt(cell);
    tap(pointOf(cell));
}

void GameDriver::tap(Node* node) {
    ASSERT_TRUE(node) << "There is nothing to tap";
    ASSERT_TRUE(canBeHit(*node));
    tap(aimAt(node));
}

void GameDriver::press(const std::string& name, int index) {
    // A miss has already failed the test inside find, so a null node just ends the gesture.
    if (Node* node = find(name, index)) tap(node);
}

void GameDriver::pressText(const std::string& text, int index) {
    if (Node* node = findText(text, index)) tap(node);
}

void GameDriver::drag(const std::vector<Point>& path, Duration hold) {
    ASSERT_FALSE(path.empty());
    touchDown(path.front());
    step();
    wait(hold);
    // The first glide goes to where the finger already is. Its distance is 0, so it takes no
    // frames.
    for (const Point point : path) glideTo(point);
    step(kRestFrames);
    touchUp();
    settle();
}

void GameDriver::dragCells(const std::vector<Cell>& path, Duration hold) {
    ASSERT_FALSE(path.empty());
    if (!std::ranges::all_of(path, [this](Cell cell) { return isClearOfEdges(pointOf(cell)); })) {
        // Looks at the middle between the first and the last cell: a path from (12, 4) to (14, 6)
        // centres (13, 5). Cells in between have no say, so a long detour may still leave the
        // window.
        lookAt({(path.front().x + path.back().x) / 2, (path.front().y + path.back().y) / 2});
    }
    std::vector<Point> points;
    // All points are fixed here, after the scroll and before the finger goes down. Unlike
    // dragTool, this does not follow a map that moves during the drag.
    for (const Cell cell : path) points.push_back(pointOf(cell));
    drag(points, hold);
}

void GameDriver::dragTool(const std::string& name, const std::vector<Cell>& path) {
    if (Node* tool = find(name)) dragTool(tool, path);
}

void GameDriver::dragTool(Node* tool, const std::vector<Cell>& path) {
    ASSERT_TRUE(tool) << "There is nothing to drag";
    ASSERT_TRUE(canBeHit(*tool));
    // The grip is the centre of what shows of the tool, for a person too; the dice are not used
    // here.
    const Point grip = pointOf(tool);
    touchDown(grip);
    step();
    // The tool is first lifted 60 points straight up, and only then carried towards the cells.
    glideTo(grip + kToolLift);
    // Each cell is looked up when its turn comes, since a drag near the edge scrolls the map.
    for (const Cell cell : path) {
        // An ASSERT would return from here with the finger still down; this way the drag runs on
        // to touchUp.
        EXPECT_TRUE(Rect({}, windowSize()).contains(pointOf(cell))) << cell.x << ", " << cell.y << " is out of sight";
        const Point aim = pointOf(cell);
        glideTo(aim);
        if (pointOf(cell) != aim) glideTo(pointOf(cell));  // the way out of the shop leads through the bottom edge
    }
    step(kRestFrames);
    touchUp();
    settle();
}

void GameDriver::pinch(float factor) {
    if (m_state->isPerson) {
        // Zoom multiplies with each notch, so the number of notches is a logarithm: a factor of
        // 1.2544 is 1.12 twice, hence 2 notches, and a factor below 1 turns the wheel the other
        // way. The factor must be above 0.
        m_state->input.handle(wheel(std::log(factor) / std::log(kZoomPerNotch), windowSize().center()));
        step(kWheelFrames);
        return settle();
    }
    // The two fingers stay opposite each other around the centre of the window, so their middle
    // does not move. For a factor of 2 each one's distance from it goes from 80 through 96, 112,
    // 128 and 144 to 160 points.
    const auto fingersAt = [middle = windowSize().center()](float spread) -> std::vector<input::Finger> {
        const Point reach = {kPinchReach * spread, 0};
        return {{0, middle - reach}, {1, middle + reach}};
    };
    input::touchesBegan(fingersAt(1));
    for (int frame = 1; frame <= kPinchFrames; ++frame) {
        step();
        input::touchesMoved(fingersAt(std::lerp(1.0f, factor, static_cast<float>(frame) / kPinchFrames)));
    }
    // The last move was already at the full factor, so lifting the fingers adds no further zoom.
    input::touchesEnded(fingersAt(factor));
    settle();
}

// As Esc gives it, so that the platform's sheets see it first.
void GameDriver::back() {
    m_state->input.pressBack();
    settle();
}

void GameDriver::shake() {
    host::shakeDevice();
    settle();
}

void GameDriver::type(const std::string& text) {
    ASSERT_TRUE(input::wantsText()) << "Nothing takes text";
    for (std::string_view rest = text; !rest.empty();) {
        // The length of the plain text up to the next control character. A control character in
        // front gives 0, raised to 1 so that it is consumed; none at all gives npos, cut to what
        // is left. "ab\n" is sent as "ab" and then as a return.
        const std::size_t length = std::clamp<std::size_t>(rest.find_first_of("\b\n"), 1, rest.size());
        switch (rest.front()) {
            case '\b': input::backspacePressed(); break;
            case '\n': input::returnPressed(); break;
            default: input::textEntered(rest.substr(0, length)); break;
        }
        rest.remove_prefix(length);
    }
    settle();
}

void GameDriver::touchDown(Point point, int finger) {
    // The place is kept for both kinds of input: glideTo starts from it and touchUp lifts there.
    m_state->fingers[finger] = point;
    if (!m_state->isPerson) return input::touchBegan(finger, point);
    EXPECT_EQ(finger, 0) << "A mouse has one finger";
    m_state->input.handle(mouseButton(point, true));
}

void GameDriver::touchMove(Point point, int finger) {
    m_state->fingers[finger] = point;
    if (!m_state->isPerson) return input::touchMoved(finger, point);
    m_state->input.handle(mouseMotion(point));
}

void GameDriver::glideTo(Point point, int finger) {
    // Read once, before touchMove overwrites it, since every point of the glide is measured from
    // the start. The finger must be down already.
    const Point from = m_state->fingers[finger];
    if (m_state->isPerson) {
        // 100 points make 10 events in 5 frames. 25 points make 3 events, and the odd last one
        // gets a frame of its own.
        const int events = static_cast<int>(std::ceil(from.distanceTo(point) / kMouseStep));
        for (int event = 1; event <= events; ++event) {
            touchMove(lerp(from, point, static_cast<float>(event) / static_cast<float>(events)), finger);
            if (event % kEventsPerFrame == 0 || event == events) step();
        }
        return;
    }
    // Rounded up, so a step is never longer than kGlideStep: 100 points take 4 frames of 25 points
    // each.
    const float frames = std::ceil(from.distanceTo(point) / kGlideStep);
    for (float frame = 1; frame <= frames; ++frame) {
        touchMove(lerp(from, point, frame / frames), finger);
        step();
    }
}

void GameDriver::touchUp(int finger) {
    // A copy, because the entry is erased before the release is sent.
    const Point point = m_state->fingers[finger];
    m_state->fingers.erase(finger);
    if (!m_state->isPerson) return input::touchEnded(finger, point);
    m_state->input.handle(mouseButton(point, false));
}

// Does not settle between the clicks as tap does, so the hold and the gap alone set their rhythm.
void GameDriver::clickInARow(Point point, int clicks, Duration hold, Duration gap) {
    for (int click = 0; click < clicks; ++click) {
        touchDown(point);
        wait(hold);
        touchUp();
        wait(gap);
    }
}

Point GameDriver::pointOf(Cell cell) const {
    // The middle of a cell lies halfway between its own grid corner and that of the cell
    // diagonally next to it. The result follows the map's position and scale, so it is out of date
    // once the map scrolls or zooms.
    const Point middle = lerp(QVMap::gridToOpengl(cell.x, cell.y), QVMap::gridToOpengl(cell.x + 1, cell.y + 1), 0.5f);
    const Node* map = stage();
    return map ? map->convertToWorldSpace(middle) : Point{};
}

Point GameDriver::aimAt(const Node* node) {
    // A view of the map is picked by its footprint first, and its picture may stand behind another's.
    if (!node || dynamic_cast<const QVIsoEntity*>(node)) return pointOf(node);
    std::vector<Rect> pictures;
    collectPictures(node, pictures);
    if (pictures.empty()) return pointOf(node);
    // One picture is drawn, then a spot within its middle 60 percent. A draw of 0 gives a share of
    // 0.2 and 100 gives 0.8; in a picture that starts at 200 and is 50 wide, a draw of 50 aims at
    // 225. Finger taps use the dice as well.
    const Rect& picture = m_state->hand.pick(pictures);
    const auto along = [this](float start, float length) {
        const float share = kAimMargin + (1 - 2 * kAimMargin) * static_cast<float>(m_state->hand.below(101)) / 100;
        return start + length * share;
    };
    // Braces evaluate from left to right, so x always takes its draws before y and a seed gives
    // the same spot again.
    return {along(picture.minX(), picture.size.width), along(picture.minY(), picture.size.height)};
}

void GameDriver::lookAt(Cell cell) {
    Node* map = stage();
    if (!map) return;
    const Size window = windowSize();
    const Size world = kWorldSize * map->getScale();
    // Moves the map by as much as the cell is now away from the centre of the window.
    const Point wanted = map->getPosition() + window.center() - pointOf(cell);
    // Keeps the map over the whole window: with a width of 1000 and a scale of 1, x stays between
    // -6170 and 0. A cell near the border of the world therefore does not reach the centre. A
    // world smaller than the window is put at 0.
    map->setPosition(std::min(0.0f, std::max(wanted.x, window.width - world.width)),
                     std::min(0.0f, std::max(wanted.y, window.height - world.height)));
    step(2);  // the views that have come into sight show themselves, and then build their pictures
}

}  // namespace support
