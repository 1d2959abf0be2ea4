#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "Prelude.h"
#include "Scene/Layer.h"

namespace Tolvane {

// The camera of the farm map. It moves and scales its target, the map stage, so that the map always covers the
// window: one finger pans and lets it glide, two fingers zoom. It yields to a tool or shop item that is dragged.
// "Position" is the map's own, which is negative; points are the window's unless said otherwise.
class QVViewport : public Layer {
public:
    // What the camera is doing; not the layer's way of receiving touches.
    enum class TouchMode { Idle = 0, OneFinger = 1, Scrolling = 3, Pinching = 4, Zooming = 5 };

    static QVViewport* create() { return make<QVViewport>(); }
    // The map's scale at home on this device.
    static float getResolutionRate();
    bool init() override;

    // The map. Everything below needs the target.
    void setTarget(Node* map) { m_map = map; }
    const Rect& getWorldBound() const { return m_worldBound; }
    void setWorldBound(const Rect& bound) { m_worldBound = bound; }
    Size getMapSize() const { return m_mapSize * m_curZoomScale; }
    void setMapSize(Size unscaled) { m_mapSize = unscaled; }
    void alignWithTargetCenter();
    // The position that puts this point of the map in the middle of the window.
    Point positionToCenter(Point mapPoint) const;
    // The point of the map in the middle of the window.
    Point getCurrentCenterGridPoint() const;

    // Zoom. A pinch may reach the limits, and then springs back to between 1.3 times the least and 0.7 times the most.
    float getCurZoomScale() const { return m_curZoomScale; }
    void setCurZoomScale(float scale) { m_curZoomScale = scale; }
    float getZoomLimitationMin() const { return m_zoomLimitationMin; }
    void setZoomLimitationMin(float scale) { m_zoomLimitationMin = scale; }
    float getZoomLimitationMax() const { return m_zoomLimitationMax; }
    void setZoomLimitationMax(float scale) { m_zoomLimitationMax = scale; }
    // The scale at which the world just covers the window.
    float getMinZoom() const;

    // Locks
    bool getTouchable() const { return m_isTouchable; }
    void setTouchable(bool touchable) { m_isTouchable = touchable; }
    bool getMovable() const { return m_isMovable; }
    void setMovable(bool movable) { m_isMovable = movable; }
    bool getForceStopScroll() const { return m_forceStopScroll; }
    void setForceStopScroll(bool stop) { m_forceStopScroll = stop; }

    // Scrolling for the game. Each first stops whatever the camera was doing.
    // Animated, it takes 0.4 s and nothing interrupts it.
    void scrollTo(Point position, Callback* onDone = nullptr, bool animated = false);
    // A touch or another scroll interrupts it, and then the callback does not run.
    void scrollToSmooth(Point position, Callback* onDone, float seconds);
    // Moves the view by the delta, and so the map against it; at once for a negative time.
    void scrollBy(Point delta, Callback* onDone = nullptr, float seconds = -1);
    void centOnPoint(Point mapPoint);

    // Zooming for the game
    // About the middle of the window. It takes five times the time given.
    void zoomToSmooth(float scale, float seconds);
    // The double tap: back to the home scale, with the point drifting to the middle.
    void doAutoZoom(Point point);

    // Stops the glide and every scroll and zoom that can be interrupted.
    void unscheduleAll();

    // Touches
    TouchMode getTouchMode() const { return m_mode; }
    bool getIsProcessingScroll() const { return m_isProcessingScroll; }
    bool getIsProcessingZoom() const { return m_isProcessingZoom; }
    bool getIsLongClickCheckingScheduled() const { return isScheduled(&QVViewport::checkLongClick); }
    // The square of the distance that the device takes for a trembling finger.
    float getTouchSlot() const { return m_touchSlot; }
    // The finger's mean speed over its last few moves, in points a second.
    Point getHistorySpeed() const;
    // Whether this phase of a touch belongs to the shop or to a dragged tool. After a tool it says so once more.
    bool NeedSkip();

    void onTouchesBegan(const TouchSet& touches) override;
    void onTouchesMoved(const TouchSet& touches) override;
    void onTouchesEnded(const TouchSet& touches) override;
    void onTouchesCancelled(const TouchSet& touches) override { onTouchesEnded(touches); }

protected:
    // For a camera that wants to know; the points are the map's.
    virtual void onTouchsStart() {}
    virtual void onLongClick(Point) {}
    virtual void onBeginScroll(Point) {}
    virtual void onStepScroll(Point) {}
    virtual void onEndScroll(Point) {}
    virtual void onCentPointBack() {}

private:
    struct Sample {
        std::uint32_t millis = 0;
        Point point;
    };
    // A scale that nears its goal in ever smaller steps.
    struct ScaleEase {
        float goal = 1;
        float step = 0;
    };

    // QVViewport.cpp
    bool canScroll() const { return m_isMovable && !m_forceStopScroll; }
    Point boundPos(Point position);
    void applyPos(Point delta);
    void beginZoom(Point finger1, Point finger2);
    void applyZoom(float scale);
    Point beginScrollRequest(Point position);
    void drift(Point& velocity);
    static bool isAtRest(Point velocity);
    ScaleEase easeTo(float goal) const;
    void advance(ScaleEase& ease);
    void stepTimedZoom();
    void stepAutoZoom();

    // QVViewportTouches.cpp
    bool isBeyondSlack(Point location) const;
    void beginScroll(Point location);
    void stepScroll(Point location);
    void sampleGlide(Point location);
    void endScroll(Point location);
    void stepGlide();
    void stepPinch(Point finger1, Point finger2);
    void endZoom();
    void stepSpringBack();
    bool releaseSingleFinger(Point location);
    void checkLongClick();

    Node* m_map = nullptr;
    Rect m_worldBound;
    Size m_mapSize;
    float m_curZoomScale = 1;
    float m_zoomLimitationMin = 1;
    float m_zoomLimitationMax = 1;
    bool m_isTouchable = true;
    bool m_isMovable = true;
    bool m_forceStopScroll = false;

    TouchMode m_mode = TouchMode::Idle;
    std::map<int, Point> m_fingers;  // where each went down, by touch id
    float m_touchSlot = 0;
    bool m_skipsOnceMore = false;

    // The drag
    Point m_touchBeganLocation;
    Point m_scrollStartPoint;
    Point m_operationStartPosition;
    bool m_isScrollBegan = false;
    bool m_isProcessingScroll = false;
    std::deque<Sample> m_history;

    // The glide
    Sample m_lastMove;
    bool m_hasLastMove = false;
    Point m_glideVelocity;  // points a frame

    // The zoom
    Point m_zoomCenterOnMap;
    Point m_zoomCenterInWindow;
    float m_zoomFingersDistance = 0;
    float m_zoomOldScale = 1;
    bool m_isProcessingZoom = false;
    ScaleEase m_springBack;

    int m_timedZoomStepsLeft = 0;
    float m_timedZoomIncrement = 0;

    ScaleEase m_autoZoom;
    Point m_autoZoomVelocity;
    bool m_isAutoZoomGuarded = false;  // against the very touch that started it
};

}  // namespace Tolvane
