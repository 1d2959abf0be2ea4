/*
 * Shows pictures that QVUrlImageCache delivers, in a plain and in a stretching sprite. initWithUrl
 * asks for the picture and onImageLoaded takes the answer; m_isUrlImageLoaded then keeps a later
 * default picture from replacing it.
 */
#include "Ext/QVUrlSprite.h"

#include "Ext/QVUrlImageCache.h"
#include "Render/TextureCache.h"

namespace Tolvane {

QVUrlSprite* QVUrlSprite::create(const std::string& url) {
    if (url.empty()) return nullptr;
    auto* sprite = make<QVUrlSprite>();
    sprite->initWithUrl(url);
    return sprite;
}

void QVUrlSprite::initWithUrl(const std::string& url) {
    // From here on draw shows nothing until there is a default or the URL's picture. Without a URL
    // the sprite draws like any other.
    m_hasUrl = true;
    // With a fresh file onImageLoaded runs inside this call.
    QVUrlImageCache::shared()->loadImageAsync(url, Callback::create(this, &QVUrlSprite::onImageLoaded));
}

void QVUrlSprite::setDefaultImage(const std::string& file) {
    // A default that cannot be read leaves the flag false, and the sprite stays hidden.
    if (!m_isUrlImageLoaded) m_hasDefaultImage = initWithFile(file);
}

void QVUrlSprite::onImageLoaded(Ref* picture) {
    if (const auto* path = dynamic_cast<String*>(picture)) {
        initWithImage(path->text());
    } else {
        // A failed download arrives here as null, which showUrlImage ignores, so the default
        // stays.
        showUrlImage(dynamic_cast<Texture*>(picture));
    }
}

void QVUrlSprite::initWithImage(const std::string& path) {
    showUrlImage(TextureCache::shared()->addImage(path));
}

void QVUrlSprite::showUrlImage(Texture* texture) {
    if (!texture) return;
    setTexture(texture);
    m_isUrlImageLoaded = true;
}

void QVUrlSprite::draw(Renderer& renderer, const Affine& toScreen) {
    if (!m_hasUrl || m_isUrlImageLoaded || m_hasDefaultImage) Sprite::draw(renderer, toScreen);
}

void QVUrlScale9Sprite::initWithUrl(const std::string& url) {
    QVUrlImageCache::shared()->loadImageAsync(url, Callback::create(this, &QVUrlScale9Sprite::onImageLoaded));
}

void QVUrlScale9Sprite::setDefaultImage(const std::string& file) {
    if (!m_isUrlImageLoaded) initWithFile(file);
}

// Null matches neither branch and changes nothing.
void QVUrlScale9Sprite::onImageLoaded(Ref* picture) {
    if (const auto* path = dynamic_cast<String*>(picture)) {
        // The flag follows the result, so setDefaultImage still works after a file that could not
        // be read.
        m_isUrlImageLoaded = initWithFile(path->text());
    } else if (auto* texture = dynamic_cast<Texture*>(picture)) {
        setSpriteFrame(SpriteFrame::createWithTexture(texture));
        setAnchorPoint({0.5, 0.5});
        m_isUrlImageLoaded = true;
    }
}

}  // namespace Tolvane
