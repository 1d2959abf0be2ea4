#include "View/Iso/ZooRoamer.h"

#include "Core/Random.h"
#include "Database/AttributeList.h"

namespace Tolvane {

namespace {

constexpr int kTargetTries = 30;
constexpr float kMoveRateScale = 10;

}  // namespace

void ZooRoamer::readRange(std::string_view text, int& low, int& high) {
    const AttributeList range(text);
    if (range.count() < 2) return;
    low = range.intValue(0);
    high = range.intValue(1);
}

QVIsoPet::Move ZooRoamer::chooseMove() const {
    const float draw = kMoveRateScale * Random::unit();
    if (draw < static_cast<float>(m_temper.moveRateLow)) return Move::Walk;
    return draw <= static_cast<float>(m_temper.moveRateHigh) || lastWasIdle() ? Move::Run : Move::Idle;
}

void ZooRoamer::runFree(Move move) {
    if (move == Move::Any) move = chooseMove();
    if (move == Move::Idle) return idle();
    move == Move::Run ? setOff(Pose::Run, m_temper.runSpeed) : setOff(Pose::Walk, m_temper.walkSpeed);
}

void ZooRoamer::setOff(Pose pose, int speed) {
    setPace(pose, speed);
    const Point house = getHouseRect().corner().getCCPoint();
    const QVTile* tile = nullptr;
    for (int tries = 0; tries < kTargetTries; ++tries) {
        const Point spot = runFreeTarget();
        tile = tileAt(spot);
        if (!tile) continue;  // the leash is drawn only for a draw that lands on the map
        const int leash = m_temper.moveDisMin + Random::below(m_temper.moveDisMax - m_temper.moveDisMin);
        if (spot.distanceTo(house) <= static_cast<float>(leash)) break;
    }
    // The search for a way round ends with the first odd ring beyond the reach.
    roamTo(tile, m_temper.reach + 2);
}

}  // namespace Tolvane
