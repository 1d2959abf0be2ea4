#pragma once

#include "Prelude.h"

namespace engine {
class NineSliceSprite;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace Tolvane {

// Gives pictures by image name, from the sprite sheet that holds them or from a loose file. A sheet is loaded when
// one of its images is first needed. Every operation gives none when there is no such image.
class QVTextureController : public Shared<QVTextureController> {
public:
    static QVTextureController* sharedTextureController() { return shared(); }
    bool init() override;

    // From a sheet, else from the loose file: what nearly everyone wants. A miss goes to the statistics log.
    SpriteFrame* createSpriteFrameTryFromSheet(const std::string& image);
    Sprite* createSpriteTryFromSheet(const std::string& image);
    NineSliceSprite* createScale9Sprite(const std::string& image);

    // From a sheet only, and silent about a miss.
    SpriteFrame* createSpriteFrameFromSheet(const std::string& image);
    Sprite* createSpriteFromSheet(const std::string& image);

    // From a sheet that is loaded already, else from the loose file. A miss goes to the statistics log.
    SpriteFrame* createSpriteFrame(const std::string& image);
    Sprite* createSprite(const std::string& image);
    int getSpriteCreateCount() const { return m_spriteCreateCount; }

    // From the loose file only.
    Sprite* createSpriteWithName(const std::string& image);
    // Decodes a loose file in the background.
    void preloadImage(const std::string& image);

    // Drops the frames, then the textures, that nothing shows.
    void removeUnusedTextureCache();

private:
    RefPtr<Dictionary> m_sheetByImage;
    int m_spriteCreateCount = 0;
};

}  // namespace Tolvane
