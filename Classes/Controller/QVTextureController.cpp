/*
 * Finds the picture for an image name in two steps: first through the list that names each image's
 * sheet, then through the loose file. The TryFromSheet methods join the two, and the sprite
 * methods wrap the frame that the matching frame method finds. Loaded frames stay in the shared
 * frame cache until removeUnusedTextureCache() clears out the idle ones.
 */
#include "Controller/QVTextureController.h"

#include "Controller/QVGameController.h"
#include "Core/PropertyList.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"

namespace Tolvane {

namespace {

void reportMissing(const std::string& image) {
    QVGameController::shared()->statLog("nullimg=" + image);
}

}  // namespace

bool QVTextureController::init() {
    m_sheetByImage = readPropertyList("all_image_frames.plist");
    return true;
}

// An image found in a sheet returns before createSpriteFrame(), so it neither raises the create
// count nor reaches the log.
SpriteFrame* QVTextureController::createSpriteFrameTryFromSheet(const std::string& image) {
    SpriteFrame* frame = createSpriteFrameFromSheet(image);
    return frame ? frame : createSpriteFrame(image);
}

Sprite* QVTextureController::createSpriteTryFromSheet(const std::string& image) {
    Sprite* sprite = createSpriteFromSheet(image);
    return sprite ? sprite : createSprite(image);
}

NineSliceSprite* QVTextureController::createScale9Sprite(const std::string& image) {
    return NineSliceSprite::createWithSpriteFrame(createSpriteFrameTryFromSheet(image));
}

// Asks the cache first, so a loaded sheet is not read again. After loading one it must ask once
// more, as loading only fills the cache. An image that the list lacks skips the loading and comes
// back as none.
SpriteFrame* QVTextureController::createSpriteFrameFromSheet(const std::string& image) {
    SpriteFrameCache* frames = SpriteFrameCache::shared();
    if (SpriteFrame* frame = frames->spriteFrameByName(image)) return frame;
    const std::string& sheet = Dictionary::orEmpty(m_sheetByImage).text(image);
    if (!sheet.empty()) frames->addSpriteFramesWithFile(sheet);
    return frames->spriteFrameByName(image);
}

Sprite* QVTextureController::createSpriteFromSheet(const std::string& image) {
    return Sprite::createWithSpriteFrame(createSpriteFrameFromSheet(image));
}

// The count goes up before the lookup, so it includes failed attempts.
SpriteFrame* QVTextureController::createSpriteFrame(const std::string& image) {
    ++m_spriteCreateCount;
    SpriteFrame* frame = SpriteFrameCache::shared()->frameOrFile(image);
    if (!frame) reportMissing(image);
    return frame;
}

Sprite* QVTextureController::createSprite(const std::string& image) {
    Sprite* sprite = Sprite::createWithSpriteFrame(createSpriteFrame(image));
    if (!sprite) reportMissing(image);
    return sprite;
}

Sprite* QVTextureController::createSpriteWithName(const std::string& image) {
    return Sprite::create(image);
}

void QVTextureController::preloadImage(const std::string& image) {
    if (!image.empty()) TextureCache::shared()->addImageAsync(image);
}

// The order matters: a cached frame holds on to its texture, which would still count as used if
// the textures went first.
void QVTextureController::removeUnusedTextureCache() {
    SpriteFrameCache::shared()->removeUnusedSpriteFrames();
    TextureCache::shared()->removeUnusedTextures();
}

}  // namespace Tolvane
