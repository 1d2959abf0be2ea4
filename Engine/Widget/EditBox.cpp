/*
 * Lets the player edit one line of text, kept as whole characters apart from what the input method
 * is still composing. A tap leads to beginEditing(), which takes the input focus; typed text and
 * backspaces then pass through edit(), which redraws and tells the delegate. Editing ends by
 * giving up the focus, and onFocusLost() does the tidying up. showText() rebuilds label and caret
 * from the fields, so it follows each change to them.
 */
#include "Widget/EditBox.h"

#include <algorithm>

#include "Input/TextInputDispatcher.h"
#include "Input/TouchDispatcher.h"
#include "Render/Renderer.h"
#include "Scene/LayerColor.h"
#include "Scene/NineSliceSprite.h"
#include "Text/Label.h"
#include "Text/Utf8.h"

namespace engine {

namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;

// Cuts its children off at its edges.
class TextWindow : public Node {
public:
    void visit(Renderer& renderer, const Affine& parentToScreen) override {
        // The clip has to be popped after the children are drawn, or it would cut off whatever is
        // drawn next.
        renderer.pushClip(boundingBox(), parentToScreen);
        Node::visit(renderer, parentToScreen);
        renderer.popClip();
    }
};

}  // namespace

EditBox* EditBox::create(Size size, NineSliceSprite* background) {
    return make<EditBox>(size, background);
}

// Ahead of the buttons, so that a touch on one ends the editing before the button reads the text.
EditBox::EditBox(Size size, NineSliceSprite* background)
    : Widget(touchPriority::kButton - 1, Touches::Swallowed),
      m_background(background),
      m_label(makeRef<Label>()),
      m_caret(LayerColor::create(Color4{})) {
    Node::setContentSize(size);
}

bool EditBox::init() {
    const Size size = getContentSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    // The background is added before the window, and the box works without one.
    if (m_background) {
        m_background->setContentSize(size);
        m_background->setAnchorPoint({});
        addChild(m_background);
    }
    auto* window = make<TextWindow>();
    window->setPositionX(kPadding);
    window->setContentSize({size.width - 2 * kPadding, size.height});
    window->addChild(m_label);
    window->addChild(m_caret);
    addChild(window);
    m_label->setAnchorPoint({0, 0.5f});
    // Comes after the label has joined the window, because showText() reads the window's size from
    // the label's parent.
    showText();
    return Widget::init();
}

void EditBox::setText(const std::string& text) {
    // The length limit applies to typing alone: a longer text is kept whole here, and the delegate
    // is not told.
    m_characters = utf8::decode(text);
    showText();
}

std::string EditBox::getText() const {
    return utf8::encode(m_characters);
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeHolder = text;
    showText();
}

void EditBox::setPlaceHolderColor(Color3 color) {
    m_placeHolderColor = color;
    showText();
}

void EditBox::setFontName(const std::string& name) {
    m_label->setFontName(name);
    showText();
}

void EditBox::setFontSize(float points) {
    m_label->setFontSize(points);
    showText();
}

void EditBox::setFontColor(Color3 color) {
    m_fontColor = color;
    showText();
}

void EditBox::beginEditing() {
    if (m_editing || !takesInput()) return;
    TextInputDispatcher::shared()->setFocus(this);
    m_editing = true;
    schedule(&EditBox::blinkCaret, kBlinkSeconds);
    // Follows the change of m_editing, on which the caret and the sliding depend.
    showText();
    m_delegate.call(&EditBoxDelegate::onEditingBegan, this);
}

void EditBox::endEditing() {
    // Leaves m_editing as it is; onFocusLost() resets it.
    if (m_editing) TextInputDispatcher::shared()->clearFocus();
}

void EditBox::onReturnKey() {
    // The delegate may let go of the box when the editing ends, yet onReturn still has to be
    // called with it.
    const RefPtr<EditBox> self = this;
    endEditing();
    m_delegate.call(&EditBoxDelegate::onReturn, this);
}

void EditBox::onFocusLost() {
    m_editing = false;
    // Text that was composed but not entered is lost.
    m_composition.clear();
    unschedule(&EditBox::blinkCaret);
    showText();
    if (isRunning()) m_delegate.call(&EditBoxDelegate::onEditingEnded, this);
}

void EditBox::onExit() {
    // The order matters to onFocusLost(), which asks isRunning() before it tells the delegate.
    Widget::onExit();
    endEditing();
}

bool EditBox::onTouchBegan(Touch* touch) {
    const bool taken = Widget::onTouchBegan(touch);
    // A touch that the box does not take ends the editing, and the result still lets it go on to
    // others.
    if (!taken) endEditing();
    return taken;
}

void EditBox::onRelease(const Touch& touch) {
    if (contains(touch.getLocation())) beginEditing();
}

void EditBox::onTextEntered(std::string_view text) {
    // One line holds no line break, and a pasted one parts the words as a space, not gluing "Sunny" to "Meadow"; one at
    // either end of the paste, or beside a space, is dropped. Other control characters are dropped too.
    std::u32string typed;
    bool parts = false;
    for (const char32_t character : utf8::decode(text)) {
        if (character == U'\n' || character == U'\r' || character == U'\t') {
            parts = !typed.empty();
        } else if (character >= U' ') {
            // The space is written only once another character follows, so a break at the end
            // leaves nothing. Several breaks in a row make one space. A pending break implies that
            // typed is not empty, as back() needs.
            if (parts && character != U' ' && typed.back() != U' ') typed += U' ';
            parts = false;
            typed += character;
        }
    }
    // The inner minimum keeps the unsigned subtraction from wrapping round: with a limit of 10, 7
    // characters leave room for 3, and 12 leave none.
    const std::size_t room = m_maxLength - std::min(m_maxLength, m_characters.size());
    // The entered text takes the place of the composed one, which must be gone before edit()
    // redraws.
    m_composition.clear();
    edit(m_characters + typed.substr(0, room));
}

void EditBox::onTextComposed(std::string_view text) {
    m_composition = text;
    showText();
}

void EditBox::onBackspaceKey() {
    // During a composition the entered characters stay untouched. One code point goes at a time,
    // so a separate combining accent is removed before its letter.
    if (!m_characters.empty() && m_composition.empty()) edit(m_characters.substr(0, m_characters.size() - 1));
}

void EditBox::edit(std::u32string characters) {
    // Input that arrives while the box is hidden or disabled is dropped and ends the editing.
    if (!takesInput()) return endEditing();
    const bool changed = characters != m_characters;
    m_characters = std::move(characters);
    showText();
    // Told last, so the delegate finds the new text in place. Typing into a full box changes
    // nothing and is not reported.
    if (changed) m_delegate.call(&EditBoxDelegate::onTextChanged, this);
}

void EditBox::blinkCaret() {
    m_caret->setVisible(!m_caret->isVisible());
    // The timer also notices that the box was hidden or disabled. This follows the toggle, so that
    // the caret ends up hidden.
    if (!takesInput()) endEditing();
}

void EditBox::showText() {
    const std::string text = getText() + m_composition;
    m_label->setString(text.empty() ? m_placeHolder : text);
    m_label->setColor(text.empty() ? m_placeHolderColor : m_fontColor);

    // While it is typed, a long text slides left to keep its end in view.
    const Size window = m_label->getParent()->getContentSize();
    // A placeholder counts as no width, which puts the caret at its start.
    const float width = text.empty() ? 0 : m_label->getContentSize().width;
    // In a window 200 wide, a text of 250 moves to -52, and the caret stands at 198, just inside
    // the right edge. After editing, the text shows its beginning again.
    const float left = m_editing ? std::min(0.0f, window.width - kCaretWidth - width) : 0;
    m_label->setPosition(left, window.height / 2);
    m_caret->setContentSize({kCaretWidth, m_label->getFontSize()});
    m_caret->setPosition(left + width, (window.height - m_label->getFontSize()) / 2);
    m_caret->setColor(m_fontColor);
    // Each change shows the caret at once, wherever the blinking was.
    m_caret->setVisible(m_editing);
}

}  // namespace engine
