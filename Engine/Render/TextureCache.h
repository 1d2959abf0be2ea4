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
    // None when the file is missing or damaged. A missing one is logged once.
    Texture* addImage(const std::string& file);
    // As addImage, and decodes the pixels on another thread so that the first frame that shows them need not.
    Texture* addImageAsync(const std::string& file);
    // Off until there is something to draw on: a program that never draws never decodes.
    void setDecodesAhead(bool ahead) { m_decodesAhead = ahead; }
    Texture* textureForKey(const std::string& file) const;
    // Gives the file's texture, now and whenever it is loaded again, a quarter copy with that index (see Texture).
    void setQuarterCopy(const std::string& file, const std::string& indexFile);
    // Has the quarter copy of a loaded file's texture decoded on another thread, once, if pictures are decoded ahead.
    void paintQuarterCopyAhead(const std::string& file);

    // Nodes that still show a removed texture keep it.
    void removeTextureForKey(const std::string& file);
    void removeUnusedTextures();

    void dumpCachedTextureInfo() const;

private:
    std::map<std::string, RefPtr<Texture>> m_textures;
    std::set<std::string> m_reportedMissing;
    std::map<std::string, std::string> m_quarterCopies;  // the index of each file's
    bool m_decodesAhead = false;
};

}  // namespace engine
