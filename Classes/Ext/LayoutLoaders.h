#pragma once

#include "Layout/Loaders.h"
#include "Prelude.h"

namespace Tolvane {

class QVSpriteUtil {
public:
    // A picture that a layout names without its sheet: from the packed sheets, or else the loose file.
    static SpriteFrame* findPicture(const std::string& name);
};

// One of the engine's loaders, finding its pictures the game's way.
template <class Loader>
class PackedSheetLoader : public Loader {
protected:
    SpriteFrame* findPicture(const std::string& name) const override { return QVSpriteUtil::findPicture(name); }
};

using QVSpriteLoader = PackedSheetLoader<SpriteLoader>;
using QVScale9SpriteLoader = PackedSheetLoader<NineSliceLoader>;
using QVControlButtonLoader = PackedSheetLoader<ButtonLoader>;

// Makes sprites that can show a picture from the network.
class QVUrlSpriteLoader : public SpriteLoader {
protected:
    Sprite* createSprite() const override;
};

}  // namespace Tolvane
