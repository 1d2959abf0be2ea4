/*
 * Builds one piece of a fence from a grid cell: a post, and the segments that leave from it. Two
 * tables decide everything by the cell's coordinates: the first gives the post's picture, the
 * second the direction and place of the segments. init() looks the cell up in both and keeps the
 * pictures that it could create, and dispose() takes them away again.
 */
#include "View/Iso/QVisoExWall.h"

#include <algorithm>

#include "Controller/QVTextureController.h"
#include "Map/QVMap.h"
#include "Model/QVEntity.h"
#include "Scene/Slant.h"
#include "Scene/Sprite.h"

namespace Tolvane {

namespace {

// The tables fit the one arrangement of parcels that the game ships with.

constexpr float kScale = 1.2f;

using Numbers = std::initializer_list<int>;

// Every pairing of the xs and the ys; without ys, the whole columns.
struct Cells {
    Numbers xs;
    Numbers ys;

    // Both coordinates must be listed: xs {7, 13} with ys {-10} fit (7, -10) and (13, -10) and
    // nothing else.
    bool contains(GridPoint cell) const {
        return std::ranges::count(xs, cell.x) > 0 && (ys.size() == 0 || std::ranges::count(ys, cell.y) > 0);
    }
};

// The numbers of the posts' pictures.
enum Post { kPostAlongX = 1, kPostAlongY = 2, kJunction = 5 };

struct PostRule {
    Cells cells;
    Post post;
};

// The first rule that fits holds.
const PostRule kPosts[] = {
    {{{-8, 10, 13}, {-10, -4}}, kPostAlongX},
    {{{7}, {-10, -8, -6, -4}}, kPostAlongX},
    {{{13}, {-8}}, kPostAlongX},
    {{{10}, {-8}}, kJunction},
    {{{-10, 9, 12, 15}, {-4}}, kJunction},
    {{{-5}, {-7, -4}}, kJunction},
    {{{5}, {-8, -6, -4}}, kJunction},
    {{{-11, -8, -3, 3, 7, 10, 13, 16}, {}}, kPostAlongY},
};

enum class Along { X, Y };

struct SegmentRule {
    Cells cells;
    Along direction;
    GridPoint shift;  // from the post's cell to the segment's
};

// Unlike the posts' rules, all that fit apply. The cell (-11, -4) fits two: one puts a segment
// along X at (-8, -4), the other one along Y at (-11, -5).
const SegmentRule kSegments[] = {
    {{{-11, 16}, {-9, -8, -7, -6, -5}}, Along::Y, {0, -1}},
    {{{-8}, {-9, -8, -7, -6, -5, -4}}, Along::Y, {0, -1}},
    {{{-3}, {-9, -8, -6, -5}}, Along::Y, {0, -1}},
    {{{3}, {-9, -7, -5}}, Along::Y, {0, -1}},
    {{{7, 13}, {-9, -7, -6, -5, -4}}, Along::Y, {0, -1}},
    {{{10}, {-7, -6, -5, -4}}, Along::Y, {0, -1}},
    {{{7, 13}, {-10}}, Along::Y, {0, 1}},
    {{{-10, -9, -7, -6, -5, -4, -3, 4, 5, 6, 8, 9, 11, 12, 14, 15, 16}, {-10, -4}}, Along::X, {}},
    {{{10}, {-10}}, Along::X, {}},
    {{{-7, -6, -5, -4, -3}, {-7}}, Along::X, {}},
    {{{4, 5, 6, 8, 9, 11, 12}, {-8}}, Along::X, {}},
    {{{4, 5, 6}, {-6}}, Along::X, {}},
    {{{-11}, {-10, -4}}, Along::X, {3, 0}},
    {{{3}, {-10, -8, -6, -4}}, Along::X, {4, 0}},
    // The posts that have a second segment.
    {{{-11, 16}, {-4}}, Along::Y, {0, -1}},
    {{{-3}, {-7, -4}}, Along::Y, {0, -1}},
    {{{3}, {-8, -6, -4}}, Along::Y, {0, -1}},
    {{{9, 12}, {-8, -4}}, Along::X, {1, 0}},
    {{{12}, {-10}}, Along::X, {1, 0}},
};

// The order of the table matters. The cell (10, -8) fits the junction rule and also the last one,
// which takes the whole column 10, so that one has to stay behind the exceptions. A cell that fits
// no rule gets kPostAlongX.
Post postAt(GridPoint cell) {
    for (const auto& [cells, post] : kPosts) {
        if (cells.contains(cell)) return post;
    }
    return kPostAlongX;
}

// Null if no sprite could be made for that name, which callers have to check.
Sprite* createPicture(const std::string& image, GridPoint cell, Point anchor) {
    Sprite* picture = QVTextureController::shared()->createSpriteTryFromSheet(image);
    if (!picture) return nullptr;
    picture->setScale(kScale);
    picture->setAnchorPoint(anchor);
    picture->setPosition(QVMap::gridToOpengl(cell));
    return picture;
}

// One picture serves both directions: it is turned for Y and slanted for X, and the anchor moves
// with the direction.
Sprite* createSegment(GridPoint cell, Along direction) {
    Sprite* segment = createPicture("hulan3.png", cell, {direction == Along::Y ? 0.8f : 0, 0.1f});
    if (segment) direction == Along::Y ? segment->setRotation(-26) : slant(*segment, 30, 206);
    return segment;
}

}  // namespace

void QVisoExWall::init(int x, int y) {
    const GridPoint cell{x, y};
    initData(make<QVEntity>());
    moveToGrid(x, y);
    // The post's number is part of the file name, so a junction loads "hulan5.png".
    m_mainPicture = createPicture("hulan" + std::to_string(postAt(cell)) + ".png", cell, {0.4f, 0.1f});
    for (const auto& [cells, direction, shift] : kSegments) {
        if (!cells.contains(cell)) continue;
        if (Sprite* segment = createSegment(cell + shift, direction)) m_segments.emplace_back(segment);
    }
}

void QVisoExWall::dispose() {
    // The exchange empties the member first, so a second call finds nothing to remove. The base
    // class comes last, after the pictures are gone.
    if (m_mainPicture) std::exchange(m_mainPicture, nullptr)->removeFromParent();
    for (Node* segment : std::exchange(m_segments, {})) segment->removeFromParent();
    QVIsoEntity::dispose();
}

}  // namespace Tolvane
