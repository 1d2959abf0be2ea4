/*
 * Walks the node tree of the current popup, or of the HUD when there is none, and returns the
 * flaws of its layout as texts. The constructor of `Inspection` first gathers the visible labels,
 * the buttons and the touchables that miss their picture, all with boxes in window coordinates.
 * `run` then tests each text alone, against the texts after it and against the buttons. Labels are
 * kept as bare pointers, so the tree must stay as it is between the two steps.
 */
#include "Support/ScreenCheck.h"

#include <fmt/core.h>

#include <regex>

#include "Scene/Director.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "View/Dlg/Gui/Gui.h"
#include "Widget/ControlButton.h"
#include "Widget/MenuItem.h"
#include "Widget/ScrollView.h"

namespace support {
namespace {

using namespace Tolvane;

constexpr float kSmallestLetters = 13;  // points of the window
constexpr float kSlack = 2;             // by which boxes may overlap unnoticed

Rect shrunk(const Rect& rect, float by) {
    // A rectangle narrower than twice `by` comes out with a negative size, so callers must be
    // ready for that.
    return {rect.origin + Point{by, by}, Size{rect.size.width - 2 * by, rect.size.height - 2 * by}};
}

bool holds(const Rect& outer, const Rect& inner) {
    // Lets the inner box stick out by 2 points on each side. Two opposite corners are enough, as
    // the boxes stand upright.
    const Rect core = shrunk(inner, kSlack);
    return outer.contains(core.origin) && outer.contains({core.maxX(), core.maxY()});
}

bool overlap(const Rect& one, const Rect& other) {
    // The common part loses 2 points on each side, so one that is 10 points wide is judged by its
    // inner 6, and a mere touch of two edges goes unreported.
    return !shrunk(one.intersection(other), kSlack).isEmpty();
}

// Parts that the dialogs' own touch handlers test by their boxes.
constexpr std::string_view kTestedParts[] = {"inputBtn", "newspaperCell"};

// A control, or a part that a handler tests: it is hit by its box alone.
bool isTouchable(const Node& node) {
    if (dynamic_cast<const ControlButton*>(&node) || dynamic_cast<const MenuItem*>(&node)) return true;
    return std::ranges::any_of(node.getNames(), [](const std::string& name) {
        return std::ranges::any_of(kTestedParts, [&](std::string_view part) { return name.starts_with(part); });
    });
}

// The middle of each picture that it shows, where a person would touch it.
void collectPictureCores(const Node& node, float margin, std::vector<Rect>& cores) {
    if (!node.isVisible()) return;
    // A picture with no opacity is passed over, but its children are still visited, whereas a
    // hidden node ends the search below it.
    if ((dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSliceSprite*>(&node)) && node.getOpacity() > 0) {
        const Rect box = node.worldBoundingBox();
        // With a margin of 0.2, a picture of 100 by 50 keeps a core of 60 by 30.
        const Point inset = {box.size.width * margin, box.size.height * margin};
        if (!box.isEmpty())
            cores.push_back({box.origin + inset, Size{box.size.width - 2 * inset.x, box.size.height - 2 * inset.y}});
    }
    for (const Node* child : node.getChildren()) collectPictureCores(*child, margin, cores);
}

bool looksLikeKey(const std::string& text) {
    // Catches names such as shopTitle or shop_title when they are the text, and {name}, %d, %s or
    // the word null anywhere in it. A single lower-case word passes, as it may be real text.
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
        // The entry already holds the quote after the name and the opening bracket, so just the
        // first quote and the last bracket are added.
        for (const std::string& name : m_uncovered)
            m_flaws.push_back("a touchable's box does not cover its picture: \"" + name + ')');
        for (auto text = m_texts.begin(); text != m_texts.end(); ++text) {
            checkAlone(*text);
            // Starts after the current text, so each pair is tested and reported once.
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
            // Nested scroll views narrow the clip further, for themselves and all below them.
            clip = clip.intersection(node.worldBoundingBox());
            scrolls = true;
        }
        // Outside a scroll view the box stays whole; were it cut to the window, a text that leaves
        // the window could never be reported.
        const auto seen = [&](const Rect& box) { return scrolls ? box.intersection(clip) : box; };
        if (const std::optional<Rect> missed = isTouchable(node) ? uncoveredPicture(node) : std::nullopt) {
            const Rect box = node.worldBoundingBox();
            m_uncovered.push_back(
                fmt::format("{}\" (box {:.0f},{:.0f} {:.0f}x{:.0f}; picture {:.0f},{:.0f} {:.0f}x{:.0f}",
                            node.getNames().empty() ? typeid(node).name() : node.getNames().front(), box.origin.x,
                            box.origin.y, box.size.width, box.size.height, missed->origin.x, missed->origin.y,
                            missed->size.width, missed->size.height));
        }
        if (const auto* label = dynamic_cast<Label*>(&node); label && label->getDisplayedColor().a > 0) {
            const Rect ink = seen(label->nodeToWorldTransform().apply(label->getInkBox()));
            if (!ink.isEmpty() && ink.intersects(clip)) m_texts.push_back({label, ink, scrolls});
        } else if (dynamic_cast<NineSliceSprite*>(&node) && !dynamic_cast<ControlButton*>(node.getParent())) {
            // A panel hides the texts gathered before it that lie within its box, so they must not
            // be reported as overlapping. A button's own background is no such panel, hence the
            // test of the parent.
            const Rect cover = seen(node.worldBoundingBox());
            std::erase_if(m_texts, [&](const Text& text) { return holds(cover, text.ink); });
        } else if (const auto* button = dynamic_cast<ControlButton*>(&node);
                   button && button->getBackgroundSprite() && node.worldBoundingBox().intersects(clip)) {
            const std::string name = node.getNames().empty() ? "" : node.getNames().front();
            m_buttons.push_back({name, seen(node.worldBoundingBox()), scrolls});
        }
        // Children come after their node, so a panel cannot strike out the texts that stand on it.
        for (Node* child : node.getChildren()) collect(*child, clip, scrolls);
    }

    // A person touches a picture anywhere but near its edges. The middle of the first picture that the box mostly
    // misses; a badge that stands over the corner may stick out a little, and a mark beside it, a tenth of its size
    // or less, is not what a person touches.
    static std::optional<Rect> uncoveredPicture(const Node& node) {
        constexpr float kMargin = 0.2f;  // of a picture's width and height, on each side
        constexpr float kMarkShare = 0.1f;
        const auto area = [](const Rect& rect) { return rect.isEmpty() ? 0 : rect.size.width * rect.size.height; };
        std::vector<Rect> cores;
        collectPictureCores(node, kMargin, cores);
        const Rect box = node.worldBoundingBox();
        // Cores are compared, so the box is reduced by the same margins. A box of 100 by 100 gives
        // 360: a mark of 30 by 30 has a core of 324 and is ignored, while one of 40 by 40 has 576
        // and counts.
        const float markArea = kMarkShare * area(box) * (1 - 2 * kMargin) * (1 - 2 * kMargin);
        const auto missed = std::ranges::find_if(cores, [&](const Rect& core) {
            return (box.isEmpty() || area(core) > markArea) && area(box.intersection(core)) < area(core) / 2;
        });
        return missed == cores.end() ? std::nullopt : std::optional(*missed);
    }

    void checkAlone(const Text& text) {
        const Label& label = *text.label;
        const std::string& words = label.getString();
        const Affine toWindow = label.nodeToWorldTransform();
        // The length of the transformed vertical axis is the scale on screen: a font of 20 shown
        // at 0.6 gives 12 points, which is reported.
        const float letters = label.getShownFontSize() * Point{toWindow.c, toWindow.d}.length();
        if (letters < kSmallestLetters) report(fmt::format("letters of {:.0f} points", letters), words);
        // A single line may stand taller than its box.
        const Rect box{{}, label.getContentSize()};
        // In the label's own coordinates, like the box it is compared with, unlike `text.ink`.
        const Rect ink = label.getInkBox();
        // With a font of 20 in a box 24 high, the ink may be 30 high, plus the slack of 4.
        const float height = std::max(box.size.height, 1.5f * label.getShownFontSize());
        if (ink.size.width > box.size.width + 2 * kSlack || ink.size.height > height + 2 * kSlack) {
            report("text leaves its box", words);
        }
        if (!text.scrolls && !holds(m_window, text.ink)) report("text leaves the window", words);
        if (looksLikeKey(words)) report("a raw key", words);
    }

    void checkPair(const Text& one, const Text& other) {
        if (!overlap(one.ink, other.ink)) return;
        // `report` adds the outer quotes, so the inner ones here close the first text and open the
        // second.
        report("texts overlap", one.label->getString() + "\" and \"" + other.label->getString());
    }

    void checkPair(const Text& text, const Button& button) {
        // Text wholly on a button passes as its caption, and text clear of it has nothing to do
        // with it; what remains crosses the edge.
        if (!overlap(text.ink, button.box) || holds(button.box, text.ink)) return;
        report("text crosses the edge of " + button.name, text.label->getString());
    }

    void report(const std::string& flaw, const std::string& subject) {
        m_flaws.push_back(fmt::format("{}: \"{}\"", flaw, subject));
    }

    // Set before the constructor's body runs, which passes it to `collect` as the first clip.
    const Rect m_window{{}, Director::shared()->getWinSize()};
    std::vector<Text> m_texts;
    std::vector<Button> m_buttons;
    std::vector<std::string> m_uncovered;
    GameDriver::Texts m_flaws;
};

}  // namespace

GameDriver::Texts flawsOnScreen(const GameDriver& game) {
    const QVPopup* popup = game.popup() ? game.popup() : Gui::shared();
    return Inspection(*popup->getNode()).run();
}

GameDriver::Texts flawsIn(Node& root) {
    return Inspection(root).run();
}

}  // namespace support
