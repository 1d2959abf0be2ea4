// How a pet finds free tiles and walks to them.

#include "Action/Actions.h"
#include "Core/Random.h"
#include "Map/QVAstar.h"
#include "Map/QVTileManager.h"
#include "View/Iso/QVIsoPet.h"

namespace Tolvane {

namespace {

constexpr int kStepTag = 1;
// Steps shorter than this many seconds are skipped instead of animated.
constexpr float kNoTime = 0.000001f;

void addWalkable(std::vector<QVTile*>& tiles, const QVRect& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // getTile() may give none, so an area may reach past the map.
            QVTile* tile = QVTileManager::shared()->getTile(x, y);
            if (tile && tile->getisWalkable()) tiles.push_back(tile);
        }
    }
}

// Grows the area on all four sides: {5, 5, 2, 2} by 1 becomes {4, 4, 4, 4}.
QVRect widened(const QVRect& area, int by) {
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

}  // namespace

// The strips are counted inwards from the ring's outer edge. For the area {5, 5, 2, 2}, ring 1 and
// depth 1 they are row 7 and column 7, both from 4 to 7. A side whose outermost line lies beyond
// the map is left out whole, even at a greater depth.
QVIsoPet::Tiles QVIsoPet::farSidesOf(const QVRect& area, int ring, int depth) {
    const QVRect outer = widened(area, ring);
    const GridPoint end{outer.x + outer.width, outer.y + outer.height};
    Tiles tiles;
    if (end.y - 1 <= QVMap::MAPTILE_MAX_Y) addWalkable(tiles, {outer.x, end.y - depth, outer.width, depth});
    if (end.x - 1 <= QVMap::MAPTILE_MAX_X) addWalkable(tiles, {end.x - depth, outer.y, depth, outer.height});
    return tiles;
}

QVIsoPet::Tiles QVIsoPet::nearSidesOf(const QVRect& area, int ring) {
    const QVRect outer = widened(area, ring);
    Tiles tiles;
    addWalkable(tiles, {outer.x, outer.y, outer.width, 1});
    addWalkable(tiles, {outer.x, outer.y, 1, outer.height});
    return tiles;
}

QVTile* QVIsoPet::anyOf(const Tiles& tiles) {
    return tiles.empty() ? nullptr : tiles[static_cast<std::size_t>(Random::below(static_cast<int>(tiles.size())))];
}

QVTile* QVIsoPet::tileAt(Point spot) {
    return QVTileManager::shared()->getTile(static_cast<int>(spot.x), static_cast<int>(spot.y));
}

float QVIsoPet::randomOffset(int reach) {
    const float distance = Random::unit() * static_cast<float>(reach);
    return Random::unit() > 0.5f ? distance : -distance;
}

QVTile* QVIsoPet::getPositionAround(const QVRect& area, int ring, bool farSidesFirst) {
    Tiles tiles = farSidesOf(area, ring);
    // With farSidesFirst the near sides are a fallback for when the far ones have no walkable
    // tile; otherwise all four sides are drawn from together.
    if (!farSidesFirst || tiles.empty()) {
        for (QVTile* tile : nearSidesOf(area, ring)) tiles.push_back(tile);
    }
    return anyOf(tiles);
}

QVTile* QVIsoPet::findTileAround(const QVRect& area, int lastRing, bool farSidesFirst) {
    // A nearer ring wins as soon as it has one free tile. A lastRing of 4 tries rings 1 and 3.
    for (int ring = 1; ring <= lastRing; ring += 2) {
        if (QVTile* tile = getPositionAround(area, ring, farSidesFirst)) return tile;
    }
    return nullptr;
}

void QVIsoPet::setPace(Pose pose, int speed) {
    // tweenToGrid() divides by the speed, so it must not be 0.
    m_speed = std::max(speed, 1);
    play(pose);
}

void QVIsoPet::idle(Pose pose) {
    m_lastWasIdle = true;
    play(pose, Callback::create(this, &QVIsoPet::idleOver));
}

void QVIsoPet::roamTo(const QVTile* tile, int lastRing) {
    m_lastWasIdle = false;
    // The replacement is sought around the pet itself, not around the blocked tile, which makes it
    // a short stroll. A blocked tile without an owner stays the goal.
    if (tile && !tile->getisWalkable() && tile->getOwner()) tile = findTileAround(getIsoRect(), lastRing, false);
    tile ? walkToGrid(tile->getCell()) : idle();
}

void QVIsoPet::runErrand(std::string_view state, int speed, GridPoint target) {
    // Must come first, because stop() also clears m_target. State and target are set before
    // walkToGrid(), which reads both and may report the arrival at once.
    stop(false);
    setPace(Pose::Run, speed);
    m_state = state;
    m_target = target;
    walkToGrid(target);
}

void QVIsoPet::walkToGrid(GridPoint cell) {
    if (cell == getCell()) return stop(true);
    m_path.clear();
    const QVTile* here = QVTileManager::shared()->getTile(getCell());
    // Something was built on top of it: there is no path out, so it goes straight.
    if (!here || !here->getisWalkable()) return travelToGrid(cell);

    const std::vector<GridPoint> path = QVAstar::shared()->findPath(getCell(), cell);
    // The path's first cell is skipped, so m_path holds just the steps still to take.
    m_path.assign(path.begin() + 1, path.end());
    // With no step to take, a roaming pet idles. One on an errand goes on to
    // calculateNextMovement(), which sends it straight to its target.
    if (m_path.empty() && !m_target && m_state == RUNFREE) return runFree(Move::Idle);
    calculateNextMovement();
}

void QVIsoPet::calculateNextMovement() {
    if (!m_path.empty()) {
        const GridPoint next = m_path.front();
        m_path.pop_front();
        // Each step's end calls this method again, so the path is used up cell by cell. Once it is
        // empty, an errand that has not reached its target takes one last straight step there.
        travelToGrid(next);
    } else if (m_target && *m_target != getCell()) {
        travelToGrid(*m_target);
    } else {
        stop(true);
    }
}

void QVIsoPet::travelToGrid(GridPoint cell) {
    // Has to precede moveToGrid(), as the direction is taken from the cell being left.
    updateDirection(cell - getCell());
    moveToGrid(cell.x, cell.y);
    tweenToGrid(cell);
}

void QVIsoPet::tweenToGrid(GridPoint cell) {
    // An idle that ends in mid-step starts a new walk, which must replace the old one.
    stopActionByTag(kStepTag);
    const Point end = QVMap::gridToOpengl(cell);
    // The time follows from the distance left, so the pace stays even: 100 points at speed 50 take
    // 2 seconds.
    const float seconds = getPosition().distanceTo(end) / static_cast<float>(m_speed);
    if (seconds < kNoTime) return calculateNextMovement();
    runAction(act::sequence({act::moveTo(seconds, end), act::call(this, &QVIsoPet::calculateNextMovement)}), kStepTag);
}

// The skeletons face right. They are mirrored for a step to the left of the screen, or straight down.
void QVIsoPet::updateDirection(GridPoint step) {
    if (step == GridPoint{}) return;
    // Steps (-1, 0), (0, 1) and (1, 1) are mirrored; (1, 0), (0, -1) and (-1, -1) are not. A zero
    // step keeps the old facing.
    const bool mirrored = std::abs(step.y) < std::abs(step.x) ? step.x < 0 : step.y > 0;
    m_skin->setScaleX(mirrored ? -1.0f : 1.0f);
}

void QVIsoPet::dropPath() {
    // This also drops the call that would have begun the next step.
    stopAllActions();
    m_path.clear();
    m_target.reset();
}

void QVIsoPet::stop(bool raiseEvent) {
    dropPath();
    // In mid-step the record already names the cell ahead, so it is set back to the one under the
    // picture.
    const GridPoint cell = QVMap::openGlToGrid(getPosition());
    moveToGrid(cell.x, cell.y);
    initTiles();
    // Comes last because the handler may start a new walk, which the lines above would undo.
    if (raiseEvent) onEventHandler();
}

}  // namespace Tolvane
