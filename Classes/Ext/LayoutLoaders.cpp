#include "Ext/LayoutLoaders.h"

#include "Controller/QVTextureController.h"
#include "Ext/QVUrlSprite.h"
#include "Render/SpriteFrameCache.h"

namespace Tolvane {

SpriteFrame* QVSpriteUtil::findPicture(const std::string& name) {
    SpriteFrame* packed = QVTextureController::shared()->createSpriteFrameFromSheet(name);
    return packed ? packed : SpriteFrameCache::shared()->frameOrFile(name);
}

Sprite* QVUrlSpriteLoader::createSprite() const {
    return make<QVUrlSprite>();
}

}  // namespace Tolvane
