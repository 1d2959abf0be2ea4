// The marks on a storage's picture that show how full it is.

#include <algorithm>

#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "View/Iso/QVIsoDecoration.h"

namespace Tolvane {

namespace {

// The tip's index is also its child tag. For seeds 0 is the gauge's column, 1 its foot and 2 its
// cap; for materials 0 and 1 are the heaps, and 2 is not touched by updates.
constexpr int kTips = 3;
constexpr int kLevels = 3;

constexpr Point kSeedTips[kLevels][kTips] = {
    {{111.5, 153.15}, {111.5, 243.9}, {111.5, 131}},
    {{111.25, 187.7}, {111.25, 278.45}, {111.25, 168.65}},
    {{108.25, 215.7}, {108.25, 315.45}, {108.25, 205.65}},
};
constexpr Point kMaterialTips[kLevels][kTips] = {
    {{234, 215}, {47, 246}, {134, 289}},
    {{235, 251.95}, {58, 295}, {135, 338}},
    {{235, 250.95}, {50, 291}, {135, 334}},
};
constexpr float kGaugeLengths[kLevels] = {75, 99, 141};
constexpr float kGaugePictureHeight = 115;

float share(int held, int capacity) {
    // Overfull counts as full: 120 of 100 gives 1. A capacity of 0 gives 1 as well, which avoids
    // the division.
    return capacity > 0 ? std::min(static_cast<float>(held) / static_cast<float>(capacity), 1.0f) : 1;
}

void showHeaps(Node& first, Node& second) {
    const int materials = gameSession()->getMaterialItemNum();
    first.setVisible(materials > 0);
    // With room for 100, the second heap is hidden at 69 items and appears at 70.
    second.setVisible(share(materials, activePlayer()->material_max) >= 0.7f);
}

void showGauge(Node& column, const Node& foot, Node& cap) {
    // Half full at level 2 this is 0.5 * 99 = 49.5, so the column is scaled to 49.5 / 115, about
    // 0.43. Tips are anchored at their bottom left, so the column grows upwards from its foot.
    const float length = share(gameSession()->getCropItemNum(), activePlayer()->seed_max) *
                         kGaugeLengths[gameSession()->getStorageLevel(ItemId::kSeedStorage) - 1];
    column.setScaleY(length / kGaugePictureHeight);
    column.setPositionY(foot.getPositionY() + foot.getContentSize().height - 6);
    cap.setPositionY(column.getPositionY() + length - 4);
}

}  // namespace

void QVIsoDecoration::initCapacityInfo(std::string_view storageId, int level) {
    const bool holdsSeeds = toInt(storageId) == ItemId::kSeedStorage;
    const std::string stem = holdsSeeds ? "SeedStorage_tip" : "MaterialStorage_tip";
    // Levels outside the tables use the nearest row: 0 is treated as 1, and 5 as 3.
    const int row = std::clamp(level, 1, kLevels) - 1;
    m_capacityInfo.clear();
    for (const Point position : (holdsSeeds ? kSeedTips : kMaterialTips)[row]) {
        // The size is read before the push, so the images are numbered from 1 to 3.
        m_capacityInfo.push_back({stem + std::to_string(m_capacityInfo.size() + 1) + ".png", position});
    }
}

void QVIsoDecoration::addBuildingTip() {
    if (!m_pictureSprite) return;
    const float top = m_pictureSprite->getContentSize().height;
    for (int tag = 0; tag < std::ssize(m_capacityInfo); ++tag) {
        const auto& [image, position] = m_capacityInfo[tag];
        Sprite* tip = CommUtil::imageToSprite(image);
        if (!tip) continue;
        tip->setAnchorPoint({0, 0});
        // The tables measure down from the picture's top, nodes up from its bottom. In a picture
        // 300 high, a tip 40 high at 150 goes to 300 - 150 - 40 = 110.
        tip->setPosition(position.x, top - position.y - tip->getContentSize().height);
        m_pictureSprite->addChild(tip, 0, tag);
    }
    updateCapacityShow();
}

void QVIsoDecoration::updateCapacityShow() {
    // An item count notification can arrive before the picture or its tips exist. The count also
    // covers a tip left out for want of its image, whose tag would find no child below.
    if (!m_pictureSprite || m_pictureSprite->getChildrenCount() < kTips) return;
    const auto tip = [this](int tag) -> Node& { return *m_pictureSprite->getChildByTag(tag); };
    getItemId() == ItemId::kSeedStorage ? showGauge(tip(0), tip(1), tip(2)) : showHeaps(tip(0), tip(1));
}

}  // namespace Tolvane
