#include "View/Layer/Landscape.h"

#include <algorithm>
#include <cmath>

#include "Map/QVMap.h"

namespace Tolvane::landscape {
namespace {

using Placements = std::vector<Placement>;

// The turn of a piece that runs along a grid axis, in degrees.
constexpr float kAlongX = 26.5f;
constexpr float kAlongY = -26.5f;

// The lines of the land, in grid cells. The truck, the visitors and the train keep to them.
constexpr float kRiverX = -15.2f;
constexpr float kNearBankX = -13.2f;
constexpr float kFarBankX = -17.1f;
constexpr float kWestCliffX = -21.2f;  // far enough back to leave the wishing well its lawn
constexpr float kNorthCliffY = -11.6f;
constexpr float kFenceX = 16.4f;
constexpr float kRoadX = 23.6f;
constexpr float kDrivewayY = 13.9f;
constexpr float kRailsY = 30.5f;

// How far a piece of cliff reaches along its line, in cells. The north cliff's eleven pieces span the map from the
// west cliff to the east edge.
constexpr float kCliffLength = 3.6f;

// From the foot of a tall piece up to the middle of its picture.
constexpr Point kCliffLift{0, 70};
constexpr Point kTreeLift{0, 110};

// A point of the grid, which need not be a cell's corner, in the map layer; and the way back.
Point at(float gridX, float gridY) {
    return QVMap::screenToOpengl(QVMap::isoToScreen(Point{gridX, gridY} * QVMap::TILE_SIZE));
}

Point gridPointOf(Point position) {
    return QVMap::screenToIso(QVMap::openGlToScreen(position)) / QVMap::TILE_SIZE;
}

Placements joined(Placements first, const Placements& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Copies of one piece, each `step` cells farther on.
Placements strip(Placement first, Point step, int count) {
    const Point offset = at(step.x, step.y) - at(0, 0);
    Placements row(count, first);
    for (int i = 0; i < count; ++i) row[i].position += offset * static_cast<float>(i);
    return row;
}

// Scattering

struct Kind {
    const char* frame;
    int count;
};

// Says whether a piece may stand at a point of the grid.
using Region = bool (*)(Point grid);

// The n-th of a sequence of points that fill the map evenly without forming rows (Halton's, to the bases 2 and 3).
Point evenlySpread(int n) {
    const auto digitsMirrored = [n](int base) {
        float share = 0;
        float unit = 1;
        for (int rest = n; rest > 0; rest /= base) share += static_cast<float>(rest % base) * (unit /= base);
        return share;
    };
    return {digitsMirrored(2) * QVMap::kWorldSize.width, digitsMirrored(3) * QVMap::kWorldSize.height};
}

// Different seeds give different places.
Placements scatter(std::initializer_list<Kind> kinds, Region region, int seed, Point lift = {}) {
    Placements placements;
    for (const Kind& kind : kinds) {
        for (int placed = 0; placed < kind.count;) {
            const Point foot = evenlySpread(++seed);
            if (!region(gridPointOf(foot))) continue;
            placements.push_back({kind.frame, foot + lift});
            ++placed;
        }
    }
    std::ranges::stable_sort(placements, std::greater{}, [](const Placement& piece) { return piece.position.y; });
    return placements;
}

bool isNear(float value, float line, float reach) {
    return std::abs(value - line) < reach;
}

// Across the road, the lottery machine and the shrine stand in a glade.
float eastWoodsXAt(float gridY) {
    return kRoadX + (isNear(gridY, 15.5f, 7.5f) ? 7.2f : 3.2f);
}

// How many cells a point lies inside the woods, on the cliffs or beyond the road and the rails. Tall things hide what
// is behind them, so the woods in front keep their distance.
float depthInWoods(Point grid) {
    return std::max(
        {kWestCliffX - 2 - grid.x, kNorthCliffY - 2 - grid.y, grid.x - eastWoodsXAt(grid.y), grid.y - kRailsY - 4.5f});
}

bool isWoodsEdge(Point grid) {
    return isNear(depthInWoods(grid), 3.2f, 3.2f);
}

bool isDeepWoods(Point grid) {
    return depthInWoods(grid) > 3.6f;
}

bool isMeadow(Point grid) {
    const bool onDriveway = grid.x > 3 && grid.x < kRoadX && isNear(grid.y, kDrivewayY, 1.5f);
    return grid.x > kNearBankX + 1.3f && grid.y > kNorthCliffY + 0.8f && depthInWoods(grid) < 1 && !onDriveway &&
           !isNear(grid.x, kRoadX, 1.7f) && !isNear(grid.x, kFenceX - 0.2f, 0.8f) && !isNear(grid.y, kRailsY, 1.3f);
}

// Clear of the waterfall, the jetty and the rails.
bool isQuietWater(Point grid) {
    return grid.y > -8.5f && grid.y < 28 && !isNear(grid.y, 7.7f, 1.3f);
}

bool isOpenWater(Point grid) {
    return isQuietWater(grid) && isNear(grid.x, kRiverX, 1.2f);
}

bool isShallows(Point grid) {
    return isQuietWater(grid) && isNear(std::abs(grid.x - kRiverX), 1.6f, 0.15f);
}

// The groups that are laid out by hand

Placements bankPlants() {
    return {
        {"hean1.png", at(-12.2f, -8.5f)},
        {"hean3.png", at(-12.1f, -6)},
        {"hean5.png", at(-12, -2.6f)},
        {"hean9.png", at(-12.1f, 0.4f)},
        {"hean3.png", at(-12.2f, 3)},
        {"hean10.png", {2594.5f, 2908}, 0, true},
        {"hean1.png", at(-12.2f, 10), 0, true},
        {"hean11.png", at(-12, 12.8f)},
        {"hean3.png", at(-12.1f, 16)},
        {"hean5.png", at(-12, 20)},
        {"hean10.png", at(-12.1f, 24.5f)},
        {"hean1.png", at(20.5f, -4)},
        {"hean3.png", at(17.6f, 2)},
        {"hean11.png", at(18.2f, 11.6f)},
        {"hean5.png", at(18.6f, 16.4f), 0, true},
        {"hean9.png", at(20, 22), 0, true},
        {"hean10.png", at(17.6f, 25)},
        {"hean3.png", at(20.6f, 28)},
    };
}

Placements crags() {
    return {
        {"shan4.png", at(kWestCliffX, -10.4f)},
        {"shan2_2.png", at(-12.6f, -11)},
        {"shan6.png", at(-5, -15)},
        {"shan2.png", at(-24, -2)},
        {"shan5.png", at(8, -14.6f)},
        {"shan2_1.png", at(-24, 14)},
        {"shan5_1.png", at(18.6f, -10.2f)},
        {"shan2_2.png", at(26.4f, 3)},
        {"shan2.png", at(8, 33.6f)},
        {"shan2_1.png", at(26.6f, 21)},
    };
}

Placements driveway() {
    constexpr const char* kFrames[] = {"lu3_1.png", "lu3_2.png", "lu3_3.png", "lu3_4.png",
                                       "lu3_5.png", "lu3_6.png", "lu3_7.png"};
    Placements pieces = strip({"", at(5.7f, kDrivewayY)}, {2.6f, 0}, std::size(kFrames));
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].frame = kFrames[i];
    return pieces;
}

Placements fence() {
    return joined(strip({"men3.png", at(kFenceX, -11.025f), kAlongY}, {0, 0.75f}, 32),
                  strip({"men3.png", at(kFenceX, 15.575f), kAlongY}, {0, 0.75f}, 16));
}

Placements gate() {
    return {
        {"men1.png", at(kFenceX - 0.55f, 12.6f), kAlongX},
        {"men2.png", at(kFenceX, 12.6f)},
        {"men2.png", at(kFenceX, 15.2f)},
        {"men1.png", at(kFenceX + 0.6f, 15.2f), kAlongX},
    };
}

Placements meadowPlants() {
    return joined(
        {{"grass1.png", {4827.5f, 1684.5f}}},
        scatter({{"grass4.png", 101}, {"grass1.png", 89}, {"grass2.png", 78}, {"grass6.png", 55}}, isMeadow, 0));
}

Placements waterPlants() {
    return joined(scatter({{"shuicao.png", 9}, {"hehua.png", 9}, {"heshi1.png", 5}, {"heshi2.png", 5}}, isOpenWater, 0),
                  scatter({{"luwei1.png", 15}, {"luwei2.png", 7}, {"luwei3.png", 4}}, isShallows, 0));
}

Placements trees() {
    const std::initializer_list<Kind> kinds = {{"BigNormalTree_SW.png", 43},
                                               {"BigPinTree_SW.png", 27},
                                               {"SmallNormalTree_SW.png", 22},
                                               {"SmallPinTree_SW.png", 20}};
    return joined({{"BigPinTree_SW.png", {30.5f, 574.5f}}}, scatter(kinds, isWoodsEdge, 1000, kTreeLift));
}

}  // namespace

std::vector<Group> groups() {
    return {
        // The river bed: one piece just below the waterfall, then a run from the foot of the north cliff.
        {joined({{"hedi1.png", {3794.5f, 3835.5f}, kAlongX}},
                strip({"hedi1.png", at(kRiverX, kNorthCliffY), kAlongX}, {0, 0.6f}, 72))},
        {strip({"hean4.png", at(kNearBankX, -10.2f), kAlongY}, {0, 2.7f}, 16)},
        {{{"hean4.png", at(kRiverX, kNorthCliffY - 1), kAlongX}}},
        {strip({"hean8.png", at(kFarBankX, -10.2f), kAlongY}, {0, 2.7f}, 15)},
        {bankPlants()},
        {strip({"shan1.png", at(kWestCliffX, -10) + kCliffLift, kAlongY, true}, {0, 2.7f}, 15)},
        {strip({"shan1.png", at(kWestCliffX + 2.5f, kNorthCliffY) + kCliffLift, kAlongX}, {kCliffLength, 0}, 11)},
        {crags()},
        {joined({{"cao2.png", {869.5f, 4036}}}, scatter({{"cao2.png", 112}}, isDeepWoods, 0)), 1},
        {strip({"lu1.png", at(kRoadX, -13), kAlongY}, {0, 1}, 48)},
        {strip({"lu2.png", at(-15, kRailsY), kAlongX}, {1, 0}, 42)},
        {driveway()},
        {{{"lu4.png", at(kRoadX, kRailsY), kAlongY}}},
        {fence()},
        {gate()},
        {meadowPlants()},
        {waterPlants()},
        {trees(), 2},
        {{{"dukou.png", {2320, 2842}, kAlongX}, {"dukou2.png", {2450, 2800}, kAlongX}}},
    };
}

}  // namespace Tolvane::landscape
