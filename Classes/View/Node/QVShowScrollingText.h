#pragma once

#include "Prelude.h"
#include "Scene/Layer.h"

namespace engine {
class Label;
}

namespace Tolvane {

// The short notice that drifts upwards, fades and removes itself. It stands over a cell of the map; the cell (0, 0)
// means the middle of the screen.
class QVShowScrollingText : public Layer {
public:
    static constexpr float kFadeInterval = 3;
    static constexpr float kFontSize = 32;
    static constexpr float kRefusalFontSize = 45;

    // Shows the localized text in place of the previous one, in that colour.
    static QVShowScrollingText* create(std::string_view text, Point cell = {}, float fadeInterval = kFadeInterval,
                                       Color3 color = colors::kBlack, float fontSize = kFontSize);
    // The same for a key of the text table.
    static QVShowScrollingText* showKey(std::string_view key, Point cell = {});
    // Says why something was refused, in the middle of the screen, larger and in red.
    static QVShowScrollingText* refuse(std::string_view text);
    // The one on screen, if any.
    static QVShowScrollingText* current();
    // Shows the text beside a letter that flies away; any number of these may be on screen.
    static void sendLetterAction(std::string_view text, Point cell = {});

    void disposeScrollingText();

    // The text on screen; none after the disposal.
    Label* getLabel() const { return m_label; }
    float getFadeInterval() const { return m_fadeInterval; }
    void setFadeInterval(float seconds) { m_fadeInterval = seconds; }

private:
    Node* placeAt(Point cell);
    void initWithString(std::string_view text);
    void initSendAction(std::string_view text);
    void createLabel(std::string_view text);

    static AppStatic<WeakPtr<QVShowScrollingText>> staticScrollingText;

    float m_fadeInterval = kFadeInterval;
    float m_fontSize = kFontSize;
    Color3 m_textColor = colors::kWhite;
    int m_containerTag = 0;  // 0 once disposed
    Label* m_label = nullptr;
};

}  // namespace Tolvane
