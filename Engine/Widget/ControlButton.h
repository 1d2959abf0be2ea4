#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Widget/ControlEvent.h"
#include "Widget/Widget.h"

namespace engine {

class Label;
class NineSliceSprite;
class SpriteFrame;

enum class ControlState { Normal, Highlighted, Disabled };

// A button with a stretching background and a title, anchored at its centre. A state that has no background, title
// or title colour of its own shows the normal one.
class ControlButton : public Widget {
public:
    static ControlButton* create(NineSliceSprite* background = nullptr);
    ControlButton();
    bool init() override;

    // Handlers; see controlHandlerOf() for what a member may take.
    void addHandler(ControlHandler handler, ControlEvent events = ControlEvent::TouchUpInside);
    template <class T, class Member>
    void addHandler(T* target, Member member, ControlEvent events = ControlEvent::TouchUpInside) {
        addHandler(controlHandlerOf(target, member), events);
    }
    void removeAllHandlers() { m_handlers.clear(); }
    // Calls the event's handlers as if a finger had caused it.
    void sendEvent(ControlEvent event);

    // The marks of the current or last touch, by which a button in a list tells a scroll from a tap.
    bool hasMovedHorizontally() const { return m_marks.horizontal; }
    bool hasMovedVertically() const { return m_marks.vertical; }
    bool hasMovedUpward() const { return m_marks.upward; }

    // State
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    ControlState getState() const;

    // Backgrounds. A button that has no size yet takes its first background's.
    void setBackgroundSprite(NineSliceSprite* background, ControlState state = ControlState::Normal);
    void setBackgroundSpriteFrame(SpriteFrame* frame, ControlState state = ControlState::Normal);
    NineSliceSprite* getBackgroundSprite(ControlState state = ControlState::Normal) const;

    // The title. One label shows it in every state; font and outline are set there.
    void setTitle(const std::string& title, ControlState state = ControlState::Normal);
    std::string getTitle(ControlState state = ControlState::Normal) const;
    void setTitleColor(Color3 color, ControlState state = ControlState::Normal);
    Label* getTitleLabel() const { return m_title; }

    // Other names for the content size.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // On by default: a highlighted button is drawn a little larger. Its scale does not change.
    void setZoomOnTouchDown(bool zoom) { m_zoomsOnTouchDown = zoom; }
    // Off by default: it takes touches in its box alone. On, also on whatever picture it draws beyond its box.
    void setTakesTouchesOnPictures(bool takes) { m_takesTouchesOnPictures = takes; }

    // Size, opacity and shader reach the backgrounds and the title; the colour tints the backgrounds.
    void setContentSize(Size size) override;
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;
    void setShader(Shader* shader) override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;

protected:
    bool contains(Point location) const override;

private:
    struct Look {
        RefPtr<NineSliceSprite> background;
        std::optional<std::string> title;
        std::optional<Color3> titleColor;
    };
    struct Marks {
        bool horizontal = false;
        bool vertical = false;
        bool upward = false;
    };
    struct Binding {
        ControlHandler handler;
        ControlEvent events;
    };

    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void onPressCancelled() override;
    void markMovement(const Touch& touch);

    Look& lookOf(ControlState state) { return m_looks[static_cast<std::size_t>(state)]; }
    template <class Property>
    const Property& resolve(Property Look::*property, ControlState state) const;
    std::vector<Node*> parts() const;
    void showState();

    std::array<Look, 3> m_looks;
    RefPtr<Label> m_title;
    std::vector<Binding> m_handlers;
    Marks m_marks;
    bool m_highlighted = false;
    bool m_zoomsOnTouchDown = true;
    bool m_takesTouchesOnPictures = false;
};

}  // namespace engine
