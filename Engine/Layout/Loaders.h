#pragma once

#include "Layout/NodeLoader.h"

// The loaders of the classes that show pictures, for applications that find pictures their own way.
namespace engine {

class Sprite;

class SpriteLoader : public NodeLoader {
public:
    static constexpr char kClassName[] = "sprite";

    Node* createNode(const LayoutElement& element, LayoutReader& reader) override;

protected:
    virtual Sprite* createSprite() const;
};

class NineSliceLoader : public NodeLoader {
public:
    static constexpr char kClassName[] = "nineSlice";

    Node* createNode(const LayoutElement& element, LayoutReader& reader) override;
};

class ButtonLoader : public NodeLoader {
public:
    static constexpr char kClassName[] = "button";

    Node* createNode(const LayoutElement& element, LayoutReader& reader) override;
};

}  // namespace engine
