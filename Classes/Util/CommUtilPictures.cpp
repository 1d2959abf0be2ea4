/*
 * Makes sprites and frame animations from picture names, and shows or hides the cursor pictures.
 * Sprites and frames come from the shared texture controller. A cursor is found again by a tag
 * worked out from its kind, so showing and hiding need no pointer to it.
 */
#include "Action/SpriteActions.h"
#include "Controller/QVTextureController.h"
#include "Render/SpriteFrameCache.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "View/Layer/ContainerTag.h"

namespace Tolvane {

namespace {

constexpr char kSeedCursorPicture[] = "320002.png";  // corn
constexpr float kSeedCursorScale = 0.35f;

// Frames count from 1. A name of "walk" with two digits gives "walk_01.png", "walk_02.png" and so
// on, otherwise "walk_1.png". The digits are a minimum, so frame 10 is "walk_10.png" either way.
Action* animate(const CommUtil::FrameAnimation& animation) {
    std::vector<SpriteFrame*> frames;
    for (int index = 1; index <= animation.count; ++index) {
        const std::string name = fmt::format("{}_{:0{}}.png", animation.name, index, animation.twoDigits ? 2 : 1);
        frames.push_back(QVTextureController::shared()->createSpriteFrameTryFromSheet(name));
    }
    return act::animate(frames, animation.secondsPerFrame);
}

// Each kind has its own tag, so a sickle and a seed can hang under one parent without removing
// each other.
int tagOf(CommUtil::CursorImage kind) {
    return ContainerTag::kCursorLayer + static_cast<int>(kind);
}

}  // namespace

Sprite* CommUtil::imageToSprite(const std::string& image, bool grey) {
    Sprite* sprite = QVTextureController::shared()->createSpriteTryFromSheet(image);
    if (grey) disableSprite(sprite);
    return sprite;
}

Sprite* CommUtil::createImage(const std::string& file) {
    return QVTextureController::shared()->createSpriteWithName(file);
}

void CommUtil::loadImagesToCache(const std::string& baseName) {
    SpriteFrameCache::shared()->addSpriteFramesWithFile(baseName + ".plist", baseName + ".png");
}

// Loops until the sprite's actions are stopped.
void CommUtil::playFrameAnimation(Sprite* sprite, const FrameAnimation& animation) {
    if (sprite) sprite->runAction(act::repeatForever(animate(animation)));
}

// Plays the frames once and then calls `done`. The action is only built here; the caller has to
// run it.
Action* CommUtil::createAniCallback(const FrameAnimation& animation, Callback* done) {
    return act::sequence({animate(animation), act::call(done)});
}

void CommUtil::showCursorImage(Node* parent, CursorImage kind, Point position) {
    // Removing the old picture first keeps at most one of a kind under the parent. It goes even
    // when the new sprite cannot be made.
    hideCursorImage(parent, kind);
    const bool isSickle = kind == CursorImage::Sickle;
    Sprite* cursor = imageToSprite(isSickle ? "sickle.png" : kSeedCursorPicture);
    if (!parent || !cursor) return;
    cursor->setScale(isSickle ? 1 : kSeedCursorScale);
    cursor->setPosition(position);
    parent->addChild(cursor, 0, tagOf(kind));
}

void CommUtil::hideCursorImage(Node* parent, CursorImage kind) {
    if (parent) parent->removeChildByTag(tagOf(kind));
}

}  // namespace Tolvane
