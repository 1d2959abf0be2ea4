// The driver's fingers and keys.

#include <gtest/gtest.h>

#include "Gestures.h"
#include "Input/Input.h"
#include "Map/QVMap.h"
#include "Scene/Director.h"
#include "Support/DriverState.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameScene.h"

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

Size windowSize() {
    return Director::shared()->getWinSize();
}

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

}  // namespace

void GameDriver::tap(Point point) {
    touchDown(point);
    step();
    touchUp();
    settle();
}

void GameDriver::tap(Cell cell) {
    if (!isClearOfEdges(pointOf(cell))) lookAt(cell);
    tap(pointOf(cell));
}

void GameDriver::tap(Node* node) {
    ASSERT_TRUE(node) << "There is nothing to tap";
    tap(pointOf(node));
}

void GameDriver::press(const std::string& name, int index) {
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
    for (const Point point : path) glideTo(point);
    step(kRestFrames);
    touchUp();
    settle();
}

void GameDriver::dragCells(const std::vector<Cell>& path, Duration hold) {
    ASSERT_FALSE(path.empty());
    if (!std::ranges::all_of(path, [this](Cell cell) { return isClearOfEdges(pointOf(cell)); })) {
        lookAt({(path.front().x + path.back().x) / 2, (path.front().y + path.back().y) / 2});
    }
    std::vector<Point> points;
    for (const Cell cell : path) points.push_back(pointOf(cell));
    drag(points, hold);
}

void GameDriver::dragTool(const std::string& name, const std::vector<Cell>& path) {
    if (Node* tool = find(name)) dragTool(tool, path);
}

void GameDriver::dragTool(Node* tool, const std::vector<Cell>& path) {
    ASSERT_TRUE(tool) << "There is nothing to drag";
    const Point grip = pointOf(tool);
    touchDown(grip);
    step();
    glideTo(grip + kToolLift);
    // Each cell is looked up when its turn comes, since a drag near the edge scrolls the map.
    for (const Cell cell : path) {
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
    const auto fingersAt = [middle = windowSize().center()](float spread) -> std::vector<input::Finger> {
        const Point reach = {kPinchReach * spread, 0};
        return {{0, middle - reach}, {1, middle + reach}};
    };
    input::touchesBegan(fingersAt(1));
    for (int frame = 1; frame <= kPinchFrames; ++frame) {
        step();
        input::touchesMoved(fingersAt(std::lerp(1.0f, factor, static_cast<float>(frame) / kPinchFrames)));
    }
    input::touchesEnded(fingersAt(factor));
    settle();
}

void GameDriver::back() {
    input::backKeyPressed();
    settle();
}

void GameDriver::shake() {
    host::shakeDevice();
    settle();
}

void GameDriver::type(const std::string& text) {
    ASSERT_TRUE(input::wantsText()) << "Nothing takes text";
    for (std::string_view rest = text; !rest.empty();) {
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
    m_state->fingers[finger] = point;
    input::touchBegan(finger, point);
}

void GameDriver::touchMove(Point point, int finger) {
    m_state->fingers[finger] = point;
    input::touchMoved(finger, point);
}

void GameDriver::glideTo(Point point, int finger) {
    const Point from = m_state->fingers[finger];
    const float frames = std::ceil(from.distanceTo(point) / kGlideStep);
    for (float frame = 1; frame <= frames; ++frame) {
        touchMove(lerp(from, point, frame / frames), finger);
        step();
    }
}

void GameDriver::touchUp(int finger) {
    input::touchEnded(finger, m_state->fingers[finger]);
    m_state->fingers.erase(finger);
}

Point GameDriver::pointOf(Cell cell) const {
    const Point middle = lerp(QVMap::gridToOpengl(cell.x, cell.y), QVMap::gridToOpengl(cell.x + 1, cell.y + 1), 0.5f);
    const Node* map = stage();
    return map ? map->convertToWorldSpace(middle) : Point{};
}

void GameDriver::lookAt(Cell cell) {
    Node* map = stage();
    if (!map) return;
    const Size window = windowSize();
    const Size world = kWorldSize * map->getScale();
    const Point wanted = map->getPosition() + window.center() - pointOf(cell);
    map->setPosition(std::min(0.0f, std::max(wanted.x, window.width - world.width)),
                     std::min(0.0f, std::max(wanted.y, window.height - world.height)));
    step(2);  // the views that have come into sight show themselves, and then build their pictures
}

}  // namespace support
