/*
 * Turns the elements of a layout into nodes, with one loader for each class name that
 * `createDefault` registers. In `createNode` a loader reads the attributes peculiar to its class,
 * asks the reader for texts, actions and sheets, and returns a node that the reader then places
 * and scales. The loaders have no fields, so one instance can serve many elements. Pictures named
 * without a sheet go through the virtual `findPicture`, so a subclass can change where they come
 * from and leave `createNode` alone.
 */
#include "Layout/Loaders.h"

#include "Layout/BarFill.h"
#include "Layout/LayoutElement.h"
#include "Layout/LayoutReader.h"
#include "Scene/LayerColor.h"
#include "Scene/ParticleSystem.h"
#include "Scene/Sprite.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Text/BitmapLabel.h"
#include "Text/Label.h"
#include "Widget/ControlButton.h"
#include "Widget/Menu.h"

namespace engine {
namespace {

constexpr float kDefaultFontSize = 24;
constexpr float kOutlineShareOfFontSize = 0.1f;

// Unlike one made in code, a layout's layer has no size of its own and scales about its corner.
template <class T>
class LayerLoader : public NodeLoader {
public:
    Node* createNode(const LayoutElement&, LayoutReader&) override {
        T* layer = make<T>();
        // A `size` in the layout still counts: `takesSize` stays true here, and the reader applies
        // the size after this.
        layer->setContentSize({});
        layer->setAnchorPoint({});
        return layer;
    }
};

class BarFillLoader : public NodeLoader {
public:
    Node* createNode(const LayoutElement& element, LayoutReader& reader) override {
        // The fill gets its laid out x when it is constructed, before the reader has placed the
        // node.
        auto* fill = make<BarFill>(element.point("at").x);
        fill->setSpriteFrame(readFrame(element.text("image"), reader));
        return fill;
    }
};

// Shared by labels and button titles. The font size has to be set before the outline, whose width
// is computed from it: at the default size of 24 the stroke is 2.4 wide.
void styleText(Label& label, const LayoutElement& element) {
    label.setFontName(std::string(element.text("font")));
    label.setFontSize(element.number("fontSize", kDefaultFontSize));
    if (element.has("outline")) {
        label.enableStroke(element.color("outline"), label.getFontSize() * kOutlineShareOfFontSize);
    }
}

class LabelLoader : public NodeLoader {
public:
    Node* createNode(const LayoutElement& element, LayoutReader& reader) override {
        Label* label = Label::create();
        styleText(*label, element);
        label->setColor(element.color("color"));
        label->setDimensions(element.size("size"));
        label->setHorizontalAlignment(horizontalAlignment(element.text("align")));
        label->setVerticalAlignment(verticalAlignment(element.text("valign")));
        label->setString(reader.readText(element));
        return label;
    }
    // `createNode` has already used `size` as the dimensions that the text is aligned in, so the
    // reader must not apply it as the content size too.
    bool takesSize() const override { return false; }

private:
    // A missing or unknown name gives the center, and so it does for the vertical alignment.
    static TextAlignment horizontalAlignment(std::string_view name) {
        if (name == "left") return TextAlignment::Left;
        return name == "right" ? TextAlignment::Right : TextAlignment::Center;
    }

    static VerticalAlignment verticalAlignment(std::string_view name) {
        if (name == "top") return VerticalAlignment::Top;
        return name == "bottom" ? VerticalAlignment::Bottom : VerticalAlignment::Center;
    }
};

class BitmapLabelLoader : public NodeLoader {
public:
    Node* createNode(const LayoutElement& element, LayoutReader& reader) override {
        return BitmapLabel::create(reader.readText(element), std::string(element.text("bitmapFont")));
    }
};

class MenuItemLoader : public NodeLoader {
public:
    Node* createNode(const LayoutElement& element, LayoutReader& reader) override {
        // The return type is spelled out because the two branches, a `Sprite*` and a null pointer,
        // have to meet in `Node*`. An attribute that is left out gives null, not an empty sprite.
        const auto image = [&](std::string_view attribute) -> Node* {
            SpriteFrame* frame = readFrame(element.text(attribute), reader);
            return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
        };
        MenuItem* item = MenuItem::create(image("image"), image("pressedImage"));
        item->setEnabled(element.flag("enabled", true));
        if (LayoutBindings::Action action = reader.readAction(element)) {
            // The action is captured by value because the handler outlives this call. It is told
            // of a touch that ended inside, the event that buttons report by default, so one
            // action can serve both classes.
            item->setHandler([action](Ref* sender) {
                action(static_cast<MenuItem*>(sender), static_cast<int>(ControlEvent::TouchUpInside));
            });
        }
        return item;
    }
};

class ParticlesLoader : public NodeLoader {
public:
    Node* createNode(const LayoutElement& element, LayoutReader&) override {
        return ParticleSystem::create(std::string(element.text("effect")));
    }
};

class SkeletonLoader : public NodeLoader {
public:
    Node* createNode(const LayoutElement& element, LayoutReader&) override {
        // The layout gives the name without an extension: "hero" loads "hero.json" and
        // "hero.atlas".
        const std::string name(element.text("skeleton"));
        auto* skeleton = SkeletonAnimation::create(SkeletonData::load(name + ".json", name + ".atlas", 1));
        if (skeleton && element.has("animation")) skeleton->setAnimation(element.text("animation"), true);
        return skeleton;
    }
};

}  // namespace

// Gives no node at all when `createSprite` returns null, so an override may decline to make one.
Node* SpriteLoader::createNode(const LayoutElement& element, LayoutReader& reader) {
    Sprite* sprite = createSprite();
    if (!sprite) return nullptr;
    sprite->setDisplayFrame(readFrame(element.text("image"), reader));
    sprite->setFlipX(element.flag("flipX"));
    return sprite;
}

// The hook for loaders that want a subclass of `Sprite` but the same attributes.
Sprite* SpriteLoader::createSprite() const {
    return Sprite::create();
}

Node* NineSliceLoader::createNode(const LayoutElement& element, LayoutReader& reader) {
    NineSliceSprite* sprite = NineSliceSprite::create();
    sprite->setSpriteFrame(readFrame(element.text("image"), reader));
    return sprite;
}

Node* ButtonLoader::createNode(const LayoutElement& element, LayoutReader& reader) {
    // Pairs each attribute with the state whose background it sets. A state without a picture is
    // passed over below and keeps what the button had.
    constexpr std::pair<std::string_view, ControlState> kBackgrounds[] = {
        {"image", ControlState::Normal},
        {"pressedImage", ControlState::Highlighted},
        {"disabledImage", ControlState::Disabled},
    };
    ControlButton* button = ControlButton::create();
    for (const auto& [attribute, state] : kBackgrounds) {
        if (SpriteFrame* frame = readFrame(element.text(attribute), reader)) {
            button->setBackgroundSpriteFrame(frame, state);
        }
    }
    styleText(*button->getTitleLabel(), element);
    button->setTitleColor(element.color("color"));
    button->setTitle(reader.readText(element));
    button->setEnabled(element.flag("enabled", true));
    button->setZoomOnTouchDown(element.flag("zoom", true));

    if (LayoutBindings::Action action = reader.readAction(element)) {
        // `events` holds the number of a `ControlEvent`, so a layout can choose when the action
        // runs. The handler passes on the event that did occur, not this number.
        const int events = element.integer("events", static_cast<int>(ControlEvent::TouchUpInside));
        button->addHandler(
            [action](ControlButton* sender, ControlEvent event) { action(sender, static_cast<int>(event)); },
            static_cast<ControlEvent>(events));
    }
    return button;
}

// The names are what layouts write as an element's class. An application can register its own
// loader under one of them afterwards, and it takes the place of the one set here.
NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
    auto* library = make<NodeLoaderLibrary>();
    library->registerLoader("node", make<PlainLoader<Node>>());
    library->registerLoader("layer", make<LayerLoader<Layer>>());
    library->registerLoader("colorLayer", make<LayerLoader<LayerColor>>());
    library->registerLoader(SpriteLoader::kClassName, make<SpriteLoader>());
    library->registerLoader(NineSliceLoader::kClassName, make<NineSliceLoader>());
    library->registerLoader("barFill", make<BarFillLoader>());
    library->registerLoader("label", make<LabelLoader>());
    library->registerLoader("bitmapLabel", make<BitmapLabelLoader>());
    library->registerLoader(ButtonLoader::kClassName, make<ButtonLoader>());
    library->registerLoader("menu", make<LayerLoader<Menu>>());
    library->registerLoader("menuItem", make<MenuItemLoader>());
    library->registerLoader("particles", make<ParticlesLoader>());
    library->registerLoader("skeleton", make<SkeletonLoader>());
    return library;
}

}  // namespace engine
