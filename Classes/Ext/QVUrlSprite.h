#pragma once

#include "Prelude.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"

namespace Tolvane {

// A sprite whose picture comes from a URL. Until it has arrived, and when it never does, the sprite shows its
// default picture or nothing.
class QVUrlSprite : public Sprite {
public:
    // None for the empty URL.
    static QVUrlSprite* create(const std::string& url);
    void initWithUrl(const std::string& url);

    // Too late once the URL's picture is there.
    void setDefaultImage(const std::string& file);
    // Takes a file's path as a String, or a Texture.
    void onImageLoaded(Ref* picture);
    void initWithImage(const std::string& path);
    bool isUrlImageLoaded() const { return m_isUrlImageLoaded; }

    void draw(Renderer& renderer, const Affine& toScreen) override;

private:
    void showUrlImage(Texture* texture);

    bool m_hasUrl = false;
    bool m_hasDefaultImage = false;
    bool m_isUrlImageLoaded = false;
};

// The same for a picture that stretches.
class QVUrlScale9Sprite : public NineSliceSprite {
public:
    void initWithUrl(const std::string& url);

    void setDefaultImage(const std::string& file);
    void onImageLoaded(Ref* picture);
    bool isUrlImageLoaded() const { return m_isUrlImageLoaded; }

private:
    bool m_isUrlImageLoaded = false;
};

}  // namespace Tolvane
