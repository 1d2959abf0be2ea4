/*
 * Drives the map camera with simulated fingers and frames and checks where the map ends up.
 * Touches enter through the input functions, `QVViewport` turns them into positions and scales of
 * its target node, and scheduler updates carry glides, springs and smooth scrolls onward. Time
 * stands still unless a test calls `step`, so the expected distances can be worked out exactly.
 * The last test feeds acceleration readings to the shake detection instead.
 */
#include <gmock/gmock.h>

#include "Controller/QVInputController.h"
#include "Core/Clock.h"
#include "Ext/QVViewport.h"
#include "Ext/SafeNotificationCenter.h"
#include "Input/Input.h"
#include "Map/QVMap.h"
#include "Scene/GLView.h"
#include "Support/DataFolder.h"
#include "Util/QVGlobalData.h"

using namespace Tolvane;
using namespace testing;

namespace {

using engine::Ref;  // not the matcher

class MapCamera : public Test {
protected:
    static constexpr Point kHome{-3000, -1500};
    static constexpr Point kMiddle{512, 384};

    MapCamera() {
        // The camera measures the finger's speed by this clock, so it must be set before any
        // touch.
        Clock::setSource([this] { return millis; });
        camera->setTarget(map);
        camera->setWorldBound({{}, QVMap::kWorldSize});
        camera->setZoomLimitationMin(0.5f);
        camera->setZoomLimitationMax(2);
        map->setPosition(kHome);
        map->onEnter();
        camera->onEnter();
    }
    ~MapCamera() override { Clock::setSource({}); }

    void step(int frames = 1) {
        for (; frames > 0; --frames) {
            // The clock and the scheduler move on together: 33 ms here match the thirtieth of a
            // second below, so measured speeds fit the animation.
            millis += 33;
            Scheduler::shared()->update(1.f / 30);
        }
    }
    // The finger goes down in the middle and visits these distances to the right, one a frame.
    void dragRight(std::initializer_list<int> distances) {
        // The position is stored in `finger`, so that `lift` ends the touch where it last was.
        input::touchBegan(0, finger = kMiddle);
        for (const int distance : distances) {
            step();
            input::touchMoved(0, finger = kMiddle + Point(distance, 0));
        }
    }
    void lift() { input::touchEnded(0, finger); }
    // Two fingers start 100 to each side of the centre and move to 100 * factor, all within one
    // frame. A factor of 1.25 asks for a scale 1.25 times the present one.
    void pinch(Point center, float factor) {
        const auto fingers = [center](float spread) {
            return std::vector<input::Finger>{{0, center - Point(spread, 0)}, {1, center + Point(spread, 0)}};
        };
        input::touchesBegan(fingers(100));
        input::touchesMoved(fingers(100 * factor));
        input::touchesEnded(fingers(100 * factor));
    }
    float moved() const { return map->getPositionX() - kHome.x; }

    support::DataFolder data;
    std::int64_t millis = 1'000'000;
    Point finger;
    RefPtr<Node> map = Node::create();
    RefPtr<QVViewport> camera = QVViewport::create();
};

TEST_F(MapCamera, KnowsTheFingersSpeedAndCentresAPoint) {
    dragRight({33, 66, 99});
    // 33 points in 33 ms make 1000 points a second.
    EXPECT_NEAR(camera->getHistorySpeed().x, 1000, 1);
    input::touchEnded(0, finger);

    camera->centOnPoint({2000, 1000});
    step(15);
    EXPECT_LT(camera->getCurrentCenterGridPoint().distanceTo({2000, 1000}), 1);
}

TEST_F(MapCamera, EveryDragFollowsFromBeyondTheSlackAndARestingFingerDoesNotGlide) {
    for (const int total : {50, 100}) {
        // A move to 3 is within the slack and the move to 4 starts the drag, so 54 - 4 = 50 points
        // are followed. The second round starts where the first ended and has to add the same 50.
        dragRight({3, 4, 24, 54});
        // The finger rests for three frames before it is lifted, which uses up the speed that a
        // glide would start from.
        step(3);
        lift();
        step(10);
        EXPECT_EQ(moved(), total);
    }
}

TEST_F(MapCamera, AFlickGlidesAndSlowsUntilATouchStopsIt) {
    dragRight({10, 30, 50});
    lift();
    step();
    // The drag starts at 10, so the finger moves the map by 40. The glide goes on with the last 20
    // points a frame and keeps nine tenths of its speed in each one, hence 18 next.
    EXPECT_EQ(moved(), 40 + 20);
    step();
    EXPECT_EQ(moved(), 40 + 20 + 18);

    // The finger goes down without moving, and that alone has to end the glide.
    dragRight({});
    lift();
    step(10);
    EXPECT_EQ(moved(), 78);
}

TEST_F(MapCamera, AGlideComesToRestAndStaysOnTheMap) {
    dragRight({10, 100, 500});
    lift();
    step(90);
    // The finger takes the map from -3000 to -2510, and the fast glide then carries it on to 0,
    // the edge, where it must stop.
    EXPECT_EQ(map->getPositionX(), 0);
    EXPECT_EQ(camera->getTouchMode(), QVViewport::TouchMode::Idle);
}

TEST_F(MapCamera, APinchKeepsItsCentreAndSpringsBackFromTheLimits) {
    const Point center{300, 200};
    // The point of the map under the fingers is noted once and must still be there after all three
    // pinches.
    const Point spot = map->convertToNodeSpace(center);
    // The cases build on each other. The first scale, 1.25, is within the resting range and stays.
    // Then 1.25 * 3 is held at the maximum of 2 and springs back to 1.4, and 1.4 * 0.1 is held at
    // 0.5 and springs back to 0.65.
    const std::tuple<float, float, float> cases[] = {{1.25f, 1.25f, 1.25f}, {3, 2, 1.4f}, {0.1f, 0.5f, 0.65f}};
    for (const auto& [factor, reached, resting] : cases) {
        pinch(center, factor);
        EXPECT_FLOAT_EQ(map->getScale(), reached);
        step(20);
        EXPECT_FLOAT_EQ(camera->getCurZoomScale(), resting);
        EXPECT_LT(map->convertToWorldSpace(spot).distanceTo(center), 0.1f);
    }
}

TEST_F(MapCamera, ADoubleTapsZoomSurvivesItsOwnTouchAndEndsAtTheHomeScale) {
    pinch(kMiddle, 3);
    step(20);
    const Point tapped{700, 500};
    const Point spot = map->convertToNodeSpace(tapped);
    // The zoom begins before the tap's own touch arrives. That touch must not stop it, although a
    // touch does stop a glide.
    camera->doAutoZoom(tapped);
    input::touchBegan(0, tapped);
    input::touchEnded(0, tapped);
    step(60);

    EXPECT_EQ(map->getScale(), 1);
    // The tapped spot ends up near the middle of the screen, not where it was tapped.
    EXPECT_LT(map->convertToWorldSpace(spot).distanceTo(kMiddle), 30);
    EXPECT_EQ(camera->getTouchMode(), QVViewport::TouchMode::Idle);
}

TEST_F(MapCamera, ItYieldsToADraggedToolAndToTheTutorialsLocks) {
    const auto dragMoves = [this] {
        const float before = moved();
        dragRight({10, 20, 30});
        // The pause keeps a glide out of the result: a drag that is followed adds exactly 30 - 10
        // = 20.
        step(3);
        lift();
        return moved() != before;
    };
    // Each lock is released before the next one is tried, so a drag that fails can be put down to
    // a single cause.
    QVGlobalData::shared()->cursorDragging = true;
    EXPECT_FALSE(dragMoves());
    QVGlobalData::shared()->cursorDragging = false;
    EXPECT_TRUE(dragMoves());
    EXPECT_EQ(moved(), 20) << "the skipped begin must not make it jump";

    camera->setMovable(false);
    EXPECT_FALSE(dragMoves());
    camera->setMovable(true);
    camera->setTouchable(false);
    EXPECT_FALSE(dragMoves());
    camera->setTouchable(true);
    QVInputController::shared()->disableTouchForAllLayer();
    EXPECT_FALSE(dragMoves());
    QVInputController::shared()->enableTouchForAllLayer();
    EXPECT_TRUE(dragMoves());
}

TEST_F(MapCamera, ScrollsAreClampedAndOnlyTheSmoothOneCanBeInterrupted) {
    // Far beyond the map, the scroll ends at the lowest position that the world's bounds allow.
    camera->scrollTo({-100000, -100000});
    EXPECT_EQ(map->getPosition(), Point(-6146, -3262));
    camera->scrollBy({-7000, -10});
    // The horizontal distance is added and held at the limit, while the vertical one is
    // subtracted: -3262 + 10 = -3252.
    EXPECT_EQ(map->getPosition(), Point(-6146, -3252));

    int arrivals = 0;
    Callback* onDone = Callback::create([&] { ++arrivals; });
    const auto touchMeanwhile = [this] {
        dragRight({0, 0});
        lift();
        // Thirty frames are a full second, longer than the half second of the scroll, so an
        // uninterrupted one would have arrived.
        step(30);
    };
    camera->scrollToSmooth({}, onDone, 0.5f);
    touchMeanwhile();
    EXPECT_EQ(arrivals, 0);
    // The target lies beyond the bounds, so the scroll ends at the origin. The touch does not stop
    // it, and its callback comes once.
    camera->scrollTo({100, 100}, onDone, true);
    touchMeanwhile();
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(map->getPosition().length(), 0.01f);
}

TEST_F(MapCamera, ATimedZoomTakesFiveTimesItsDuration) {
    camera->zoomToSmooth(1.5f, 0.5f);
    // Half a second becomes 2.5 seconds, or 75 frames. The first step only starts the zoom, so 30
    // of 75 frames are done and the scale is 1 + 0.5 * 0.4 = 1.2.
    step(31);
    EXPECT_NEAR(map->getScale(), 1.2f, 0.001f);
    step(60);
    EXPECT_NEAR(map->getScale(), 1.5f, 0.001f);
    // Without a duration the scale is set at once, with no frame in between.
    camera->zoomToSmooth(0.8f, 0);
    EXPECT_EQ(map->getScale(), 0.8f);
}

TEST_F(MapCamera, ADenseScreenStartsNearer) {
    GLView::shared()->setFrameSize({1920, 1080});
    GLView::shared()->setDotsPerInch(480);
    EXPECT_FLOAT_EQ(QVViewport::getResolutionRate(), 1.6875f);
}

TEST(DeviceShake, TakesSixStrongReadingsAndThenACalmOne) {
    std::vector<int> tilts;
    SafeNotificationCenter::shared()->addObserver(
        QVInputController::shared(), [&](Ref* tilt) { tilts.push_back(intOf(tilt)); }, Notification::kUserShake);
    // Five strong readings and then one more do not add up to six, because the calm reading
    // between them starts the count afresh.
    for (const int strongReadings : {5, 1, 6}) {
        for (int reading = 0; reading < strongReadings; ++reading) {
            input::accelerated({2, 0, 0});
            // A middling reading neither counts as strong nor ends the row.
            input::accelerated({1.2f, 0, 0});
        }
        input::accelerated({0.9f, 0, 0});
    }
    EXPECT_THAT(tilts, ElementsAre(2));
}

}  // namespace
