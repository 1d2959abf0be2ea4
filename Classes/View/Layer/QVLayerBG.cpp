/*
 * Builds the landscape once, as three kinds of children added from the bottom up: a tiled ground
 * sprite, one batch with all the scenery pieces, and the animated decorations. initMap sets
 * m_mapSize first because addGround cuts the ground to that size. Scenery comes from the landscape
 * groups and decorations from the table here, so changing the picture mostly means changing data.
 */
#include "View/Layer/QVLayerBG.h"

#include "Controller/QVTextureController.h"
#include "Map/QVMap.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "Scene/Sprite.h"
#include "Scene/SpriteBatchNode.h"
#include "View/Layer/Landscape.h"
#include "View/Layer/MapSheets.h"
#include "View/Node/QVDecorationNode.h"

namespace Tolvane {
namespace {

struct Decoration {
    const char* skeleton;
    GridPoint cell;
    // Added after the cell has been turned into a position, so it is in the layer's units and not
    // in cells. Only the waterfall needs one.
    Point offset = {};
};

// clang-format off
constexpr Decoration kDecorations[] = {
    // Butterflies
    {"hudie", {22, 26}}, {"hudie", {21, -1}}, {"hudie", {-4, -16}},
    {"hudie", {26, 20}}, {"hudie", {18, 12}}, {"hudie", {22, 7}},
    // The waterfall, the river's shimmer and its fish
    {"pubu", {-14, -10}, {-15, 50}},
    {"boguang", {-15, 8}}, {"boguang", {-16, 4}}, {"boguang", {-15, -6}},
    {"yu", {-15, 5}}, {"yu", {-16, 11}},
    // Birds
    {"niao", {0, -18}}, {"niao", {30, 6}}, {"niao", {2, 44}}, {"niao", {10, 40}},
    // Glints of light
    {"guang", {33, 20}}, {"guang", {34, 21}}, {"guang", {-1, -20}}, {"guang", {-1, -21}},
    {"guang", {-13, -9}}, {"guang", {-15, 8}}, {"guang", {-26, 14}},
    // Falling leaves
    {"luoye", {31, 18}}, {"luoye", {29, 7}},
};
// clang-format on

// A missing frame ends its group.
void addGroup(Node& batch, const landscape::Group& group) {
    for (const landscape::Placement& placement : group.placements) {
        Sprite* piece = Sprite::createWithSpriteFrame(
            QVTextureController::shared()->createSpriteFrameTryFromSheet(placement.frame));
        if (!piece) return;
        piece->getTexture()->setFilter(Texture::Filter::Nearest);
        piece->setRotation(placement.rotation);
        // A negative scale mirrors the piece about its anchor, so its position needs no
        // correction.
        piece->setScaleX(placement.mirrored ? -1 : 1);
        piece->setPosition(placement.position);
        // The z order sorts pieces within the batch only; the batch as a whole stays between the
        // ground and the decorations.
        batch.addChild(piece, group.zOrder);
    }
}

}  // namespace

bool QVLayerBG::init() {
    initMap();
    return true;
}

void QVLayerBG::initMap() {
    m_mapSize = QVMap::kWorldSize;
    addGround();
    addScenery();
    addDecorations();
}

void QVLayerBG::addGround() {
    Texture* grass = TextureCache::shared()->addImage(MapSheet::kGround);
    if (!grass) return;
    // The sprite's texture rectangle is the whole world, so it runs past the edges of the image;
    // repeating turns that into tiles.
    grass->setWrap(Texture::Wrap::Repeat);
    Sprite* ground = Sprite::createWithTexture(grass, {{}, m_mapSize});
    ground->setAnchorPoint({0, 0});
    ground->setBlend(Blend::opaque());
    addChild(ground);
}

void QVLayerBG::addScenery() {
    // The frames have to be registered before the groups are built, since a frame that is not
    // found cuts its group short.
    SpriteFrameCache::shared()->addSpriteFramesWithFile("newbg.plist");
    SpriteBatchNode* batch = SpriteBatchNode::create(MapSheet::kScenery);
    for (const landscape::Group& group : landscape::groups()) addGroup(*batch, group);
    addChild(batch);
}

void QVLayerBG::addDecorations() {
    for (const Decoration& decoration : kDecorations) {
        QVDecorationNode* node = QVDecorationNode::create();
        node->setState_Decoration(decoration.skeleton, QVDecorationNode::State::Plain, true);
        node->setPosition(QVMap::gridToOpengl(decoration.cell) + decoration.offset);
        addChild(node);
    }
}

}  // namespace Tolvane
