/*
 * Keeps one texture for each file name and hands out plain pointers, which stay good while the map
 * or another owner holds a reference. A request looks in the map first, then among the names that
 * failed before, and only then creates a texture. The quarter copy indexes are stored apart from
 * the textures, so one can be set before its file is loaded and outlasts the texture's removal.
 */
#include "Render/TextureCache.h"

#include "Core/Files.h"
#include "Core/Log.h"

namespace engine {

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* known = textureForKey(file)) return known;
    // A download may bring a file that was missing before.
    if (m_reportedMissing.contains(file) && !files::exists(file)) return nullptr;

    const RefPtr<Texture> texture = Texture::createWithFile(file);
    if (texture) {
        if (const auto copy = m_quarterCopies.find(file); copy != m_quarterCopies.end()) {
            texture->setQuarterCopy(copy->second);
        }
        m_textures[file] = texture;
    } else {
        // Any failure is noted, but a noted name is refused above only while its file does not
        // exist; one that is there is tried again.
        m_reportedMissing.insert(file);
    }
    return texture;
}

Texture* TextureCache::addImageAsync(const std::string& file) {
    // Looked up here as well as in addImage, so that only a newly loaded texture is painted ahead.
    if (Texture* known = textureForKey(file)) return known;
    Texture* texture = addImage(file);
    if (texture && m_decodesAhead) texture->paintAhead();
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& file) const {
    const auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::setQuarterCopy(const std::string& file, const std::string& indexFile) {
    m_quarterCopies[file] = indexFile;
    if (Texture* texture = textureForKey(file)) texture->setQuarterCopy(indexFile);
}

void TextureCache::paintQuarterCopyAhead(const std::string& file) {
    if (Texture* texture = textureForKey(file); texture && m_decodesAhead) texture->paintQuarterCopyAhead();
}

void TextureCache::removeTextureForKey(const std::string& file) {
    m_textures.erase(file);
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the map's own reference, so nobody else holds the texture.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::dumpCachedTextureInfo() const {
    constexpr float kKilobytesPerPixel = 4.f / 1024;
    for (const auto& [file, texture] : m_textures) {
        const auto [width, height] = texture->getContentSize();
        logDebug("Texture {}: {} x {}, {:.0f} KB, {} users", file, width, height, width * height * kKilobytesPerPixel,
                 texture->getReferenceCount() - 1);
    }
}

}  // namespace engine
