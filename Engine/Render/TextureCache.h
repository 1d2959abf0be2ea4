#pragma once

#include <map>
#include <set>
#include <string>

#include "Core/Shared.h"
#include "Render/Texture.h"

namespace engine {

// The textures of picture files, one for each file name.
class TextureCache : public Shared<TextureCache> {
public:
    // None when the file is missing or damaged; that is logged once a name.
    Texture* addImage(const std::string& file);
    // As addImage, and decodes the pixels on another thread so that the first frame that shows them need not.
    Texture* addImageAsync(const std::string& file);
    Texture* textureForKey(const std::string& file) const;

    // Nodes that still show a removed texture keep it.
    void removeTextureForKey(const std::string& file);
    void removeUnusedTextures();

    void dumpCachedTextureInfo() const;

private:
    std::map<std::string, RefPtr<Texture>> m_textures;
    std::set<std::string> m_reportedMissing;
};

}  // namespace engine
