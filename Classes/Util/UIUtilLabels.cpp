/*
 * Fits texts into labels and buttons, and gives labels their font, colour and outline. The two
 * fitting methods share one order of steps: note the label's box, free the side to be measured,
 * set the text, shrink or cut it, and put the box back. Button titles work the other way round,
 * from a measured text to a font size that fills the wanted area.
 */
#include "Text/Label.h"
#include "Util/UIUtil.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr float kFreeSide = 0.00001f;
constexpr int kMaxShrink = 10;  // points
constexpr float kMaxTitleSize = 26;
constexpr std::string_view kEllipsis = "...";

// The label's dimensions, with its present size where a side is free.
Size boxOf(const Label& label) {
    const Size box = label.getDimensions();
    const Size content = label.getContentSize();
    // Dimensions of {200, 0} with a content size of {150, 30} give {200, 30}. The content size
    // follows the text, so this must be read before a new text is set.
    return {box.width < kFreeSide ? content.width : box.width, box.height < kFreeSide ? content.height : box.height};
}

bool isInsideCharacter(char byte) {
    // In UTF-8 the bytes of a character after its first have the form 10xxxxxx.
    return (byte & 0xc0) == 0x80;
}

// Counts bytes and takes them as equally wide, so the result is an estimate. With 20 bytes and a
// share of 0.5, 10 bytes are left; three go to the dots, so 7 bytes of text remain. The cut then
// steps back to the start of a character, so that none is split. The share must not be above 1.
std::string cutToShare(const std::string& text, float share) {
    auto length = static_cast<std::size_t>(share * static_cast<float>(text.size()));
    if (length > kEllipsis.size()) length -= kEllipsis.size();
    while (length > 0 && isInsideCharacter(text[length])) --length;
    return text.substr(0, length).append(kEllipsis);
}

// Lowers the font by whole points, never below 1.
template <class Condition>
void shrinkWhile(Label& label, int maxPoints, Condition isTooLarge) {
    int size = static_cast<int>(label.getFontSize());
    // Size 24 with 10 points to give ends at 14 at the lowest, size 8 at 1. The largest int as
    // limit does not overflow, since it is subtracted from a size that is not negative.
    const int smallest = std::max(size - maxPoints, 1);
    while (size > smallest && isTooLarge()) label.setFontSize(static_cast<float>(--size));
}

void addStroke(Label& label) {
    // The width is taken from the font size at this moment, so set the size first: 24 points give
    // an outline of 2.4.
    label.enableStroke(colors::kBlack, label.getFontSize() / 10);
}

bool isNearWhite(Color3 color) {
    return std::min({color.r, color.g, color.b}) > 249;
}

// By how much the font must change for the text to fill the area.
float factorToFill(Size area, const std::string& text, const Label& style) {
    // A throwaway label without dimensions measures the text unwrapped, in the font and size of
    // the real one.
    const Size size = Label::create(text, style.getFontName(), style.getFontSize())->getContentSize();
    // A text without extent would mean dividing by zero, so the font is left as it is.
    if (size.width <= 0 || size.height <= 0) return 1;
    return std::min(area.width / size.width, area.height / size.height);
}

}  // namespace

void UIUtil::fitLabelText(Label* label, const std::string& text, bool cut) {
    if (!label) return;
    Size box = boxOf(*label);
    // Without dimensions the text is not wrapped, and the content size tells its full width.
    label->setDimensions({});
    label->setString(text);

    const auto width = [label] { return label->getContentSize().width; };
    const bool isTooWide = box.width > 0 && width() > box.width;  // an empty label without a box sets no limit
    if (cut) {
        // The width is read before the string is replaced, so the share refers to the whole text.
        if (isTooWide) label->setString(cutToShare(text, box.width / width()));
    } else {
        if (isTooWide) shrinkWhile(*label, kMaxShrink, [&] { return width() >= box.width; });
        // Leaves the height free, so that a text still too wide after 10 points can wrap. A cut
        // text keeps the height of the box.
        box.height = 0;
    }
    label->setDimensions(box);
}

void UIUtil::fitlabelForHeight(Label* label, const std::string& text) {
    if (!label) return;
    const Size box = boxOf(*label);
    // With the width fixed and the height free, the content height is that of the wrapped text.
    label->setDimensions({box.width, 0});
    label->setString(text);
    shrinkWhile(*label, std::numeric_limits<int>::max(),
                [&] { return box.height > 0 && label->getContentSize().height > box.height; });
    label->setDimensions(box);
}

void UIUtil::embedStroke(Node* root) {
    // The children of a label are not visited. The cast gives null for a null root, which the
    // second branch then catches.
    if (auto* label = dynamic_cast<Label*>(root)) {
        if (isNearWhite(label->getColor())) addStroke(*label);
    } else if (root) {
        std::ranges::for_each(root->getChildren(), embedStroke);
    }
}

void UIUtil::standardLabelTTF(Label* label, const std::string& fontName, Color3 color) {
    if (!label) return;
    const bool isGameFont = fontName == kGameFont;
    label->setFontName(fontName);
    label->setColor(isGameFont ? colors::kWhite : color);
    if (isGameFont) addStroke(*label);
}

void UIUtil::setButtonTitle(ControlButton* button, const std::string& title, float widthShare, float heightShare,
                            bool keepRatio, bool cap) {
    if (!button) return;
    // An empty title has no size to measure, so the font is left alone.
    if (title.empty()) return button->setTitle(title);
    const Size area{button->getPreferredSize().width * widthShare, button->getPreferredSize().height * heightShare};
    if (area.width <= 0 || area.height <= 0) return;

    Label* label = button->getTitleLabel();
    const float factor = keepRatio ? std::min(widthShare, heightShare) : factorToFill(area, title, *label);
    // Rounds down to whole points so that the title does not outgrow its area. An area of 120 x 40
    // and a text of 80 x 32 give the factors 1.5 and 1.25; the smaller turns 24 points into 30,
    // and the cap then makes it 26.
    const float size = std::trunc(label->getFontSize() * factor);
    label->setFontSize(cap ? std::min(size, kMaxTitleSize) : size);
    for (const auto state : {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled}) {
        button->setTitle(title, state);
    }
}

}  // namespace Tolvane
