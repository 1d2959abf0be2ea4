#include "Support/ScreenCheck.h"

#include <fmt/core.h>

#include <regex>

#include "Scene/Director.h"
#include "Scene/NineSliceSprite.h"
#include "Text/Label.h"
#include "View/Dlg/Gui/Gui.h"
#include "Widget/ControlButton.h"
#include "Widget/ScrollView.h"

namespace support {
namespace {

using namespace Tolvane;

constexpr float kSmallestLetters = 13;  // points of the window
constexpr float kSlack = 2;             // by which boxes may overlap unnoticed

Rect shrunk(const Rect& rect, float by) {
    return {rect.origin + Point{by, by}, Size{rect.size.width - 2 * by, rect.size.height - 2 * by}};
}

bool holds(const Rect& outer, const Rect& inner) {
    const Rect core = shrunk(inner, kSlack);
    return outer.contains(core.origin) && outer.contains({core.maxX(), core.maxY()});
}

bool overlap(const Rect& one, const Rect& other) {
    return !shrunk(one.intersection(other), kSlack).isEmpty();
}

bool looksLikeKey(const std::string& text) {
    static const std::regex kKeyOrPlaceholder(R"(^[a-z]+[A-Z_]\w+$|\{\w+\}|%[ds]|\bnull\b)");
    return std::regex_search(text, kKeyOrPlaceholder);
}

class Inspection {
public:
    explicit Inspection(Node& root) { collect(root, m_window, false); }

    GameDriver::Texts run() {
        for (const Button& button : m_buttons) {
            if (!button.scrolls && !holds(m_window, button.box)) report("a button leaves the window", button.name);
        }
        for (auto text = m_texts.begin(); text != m_texts.end(); ++text) {
            checkAlone(*text);
            for (auto other = text + 1; other != m_texts.end(); ++other) checkPair(*text, *other);
            for (const Button& button : m_buttons) checkPair(*text, button);
        }
        return m_flaws;
    }

private:
    struct Text {
        const Label* label;
        Rect ink;  // what can be seen of it, in the window
        bool scrolls;
    };
    struct Button {
        std::string name;
        Rect box;
        bool scrolls;
    };

    void collect(Node& node, Rect clip, bool scrolls) {
        if (!node.isVisible()) return;
        if (dynamic_cast<ScrollView*>(&node)) {
            clip = clip.intersection(node.worldBoundingBox());
            scrolls = true;
        }
        const auto seen = [&](const Rect& box) { return scrolls ? box.intersection(clip) : box; };
        if (const auto* label = dynamic_cast<Label*>(&node); label && label->getDisplayedColor().a > 0) {
            const Rect ink = seen(label->nodeToWorldTransform().apply(label->getInkBox()));
            if (!ink.isEmpty() && ink.intersects(clip)) m_texts.push_back({label, ink, scrolls});
        } else if (dynamic_cast<NineSliceSprite*>(&node) && !dynamic_cast<ControlButton*>(node.getParent())) {
            const Rect cover = seen(node.worldBoundingBox());
            std::erase_if(m_texts, [&](const Text& text) { return holds(cover, text.ink); });
        } else if (const auto* button = dynamic_cast<ControlButton*>(&node);
                   button && button->getBackgroundSprite() && node.worldBoundingBox().intersects(clip)) {
            const std::string name = node.getNames().empty() ? "" : node.getNames().front();
            m_buttons.push_back({name, seen(node.worldBoundingBox()), scrolls});
        }
        for (Node* child : node.getChildren()) collect(*child, clip, scrolls);
    }

    void checkAlone(const Text& text) {
        const Label& label = *text.label;
        const std::string& words = label.getString();
        const Affine toWindow = label.nodeToWorldTransform();
        const float letters = label.getShownFontSize() * Point{toWindow.c, toWindow.d}.length();
        if (letters < kSmallestLetters) report(fmt::format("letters of {:.0f} points", letters), words);
        // A single line may stand taller than its box.
        const Rect box{{}, label.getContentSize()};
        const Rect ink = label.getInkBox();
        const float height = std::max(box.size.height, 1.5f * label.getShownFontSize());
        if (ink.size.width > box.size.width + 2 * kSlack || ink.size.height > height + 2 * kSlack) {
            report("text leaves its box", words);
        }
        if (!text.scrolls && !holds(m_window, text.ink)) report("text leaves the window", words);
        if (looksLikeKey(words)) report("a raw key", words);
    }

    void checkPair(const Text& one, const Text& other) {
        if (!overlap(one.ink, other.ink)) return;
        report("texts overlap", one.label->getString() + "\" and \"" + other.label->getString());
    }

    void checkPair(const Text& text, const Button& button) {
        if (!overlap(text.ink, button.box) || holds(button.box, text.ink)) return;
        report("text crosses the edge of " + button.name, text.label->getString());
    }

    void report(const std::string& flaw, const std::string& subject) {
        m_flaws.push_back(fmt::format("{}: \"{}\"", flaw, subject));
    }

    const Rect m_window{{}, Director::shared()->getWinSize()};
    std::vector<Text> m_texts;
    std::vector<Button> m_buttons;
    GameDriver::Texts m_flaws;
};

}  // namespace

GameDriver::Texts flawsOnScreen(const GameDriver& game) {
    const QVPopup* popup = game.popup() ? game.popup() : Gui::shared();
    return Inspection(*popup->getNode()).run();
}

}  // namespace support
