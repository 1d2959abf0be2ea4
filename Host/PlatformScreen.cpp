#include "PlatformScreen.h"

#include <algorithm>
#include <limits>

#include "Action/Actions.h"
#include "Input/Touch.h"
#include "Scene/Director.h"
#include "Scene/LayerColor.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"

namespace host {

std::string gameWord(std::string_view key, std::string english) {
    const Tolvane::QVLocalization& texts = *Tolvane::QVLocalization::shared();
    return texts.hasText(key) ? texts.getRawText(key) : english;
}
namespace {

using namespace engine;

// Before anything of the app's, which asks from priority -128 on.
constexpr int kTouchPriority = std::numeric_limits<int>::min() / 2;

constexpr Color4 kShade = {0, 0, 0, 140};
constexpr Color4 kSheetColor = {248, 248, 250, 255};
constexpr Color4 kAcceptColor = {26, 115, 232, 255};
constexpr Color4 kCancelColor = {222, 224, 228, 255};
constexpr Color3 kInk = {32, 33, 36};
constexpr Color3 kPaper = {255, 255, 255};
constexpr Color4 kNoticeColor = {32, 33, 36, 230};

constexpr float kSheetWidth = 520;
constexpr float kMargin = 24;
constexpr float kTitleSize = 26;
constexpr float kLineSize = 22;
constexpr float kLineGap = 10;
constexpr Size kButtonSize = {180, 56};
constexpr float kNoticeSize = 20;
constexpr float kNoticeHeight = 48;
constexpr float kNoticeSeconds = 4;

Label* textOf(const std::string& text, float size, Color3 color, float width) {
    Label* label = Label::create(text, "", size, {width, 0});
    label->setColor(color);
    return label;
}

Node* buttonOf(const std::string& text, Color4 color, Color3 ink, const char* name) {
    LayerColor* button = LayerColor::create(color, kButtonSize);
    button->addName(name);
    Label* label = textOf(text, kLineSize, ink, kButtonSize.width - 16);
    label->setPosition(kButtonSize.center());
    button->addChild(label);
    return button;
}

}  // namespace

PlatformScreen* PlatformScreen::create() {
    return make<PlatformScreen>();
}

PlatformScreen::PlatformScreen() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void PlatformScreen::showSheet(Sheet sheet) {
    m_sheets.push_back(std::move(sheet));
    putOverTheApp();
    if (m_sheets.size() == 1) buildSheet();
}

void PlatformScreen::answerSheet(bool accepted) {
    if (m_sheets.empty()) return;
    const Sheet sheet = std::move(m_sheets.front());
    m_sheets.pop_front();
    if (m_sheetNode) std::exchange(m_sheetNode, nullptr)->removeFromParent();
    m_pressed.reset();
    if (!m_sheets.empty()) buildSheet();
    if (sheet.answer) sheet.answer(accepted);
}

void PlatformScreen::showNotice(const std::string& text) {
    putOverTheApp();
    if (m_notice) m_notice->removeFromParent();
    const Size window = Director::shared()->getWinSize();
    Label* label = textOf(text, kNoticeSize, kPaper, 0);
    const float width = std::min(window.width - 2 * kMargin, label->getContentSize().width + 2 * kMargin);
    label->setDimensions({width - 2 * kMargin, 0});
    const float height = std::max(kNoticeHeight, label->getContentSize().height + kMargin);
    m_notice = LayerColor::create(kNoticeColor, {width, height});
    m_notice->addName("platformNotice");
    m_notice->setPosition((window.width - width) / 2, window.height - height - kMargin);
    label->setPosition(Point{width, height} * 0.5f);
    m_notice->addChild(label);
    addChild(m_notice, 1);
    m_notice->runAction(act::sequence({act::delay(kNoticeSeconds), act::removeSelf()}));
}

std::string PlatformScreen::currentNotice() const {
    if (!m_notice || !m_notice->getParent() || m_notice->getChildren().empty()) return "";
    const auto* label = dynamic_cast<const Label*>(m_notice->getChildren()[0]);
    return label ? label->getString() : "";
}

void PlatformScreen::clear() {
    m_sheets.clear();
    m_sheetNode.reset();
    m_notice.reset();
    m_pressed.reset();
    removeAllChildren();
}

// Every touch is the sheet's while it is up; the app gets none.
bool PlatformScreen::onTouchBegan(Touch* touch) {
    if (!m_sheetNode) return false;
    m_pressed = buttonAt(touch->getLocation());
    if (m_pressed) m_pressed->setOpacity(180);
    return true;
}

void PlatformScreen::onTouchEnded(Touch* touch) {
    const RefPtr<Node> pressed = std::exchange(m_pressed, nullptr);
    if (!pressed || !m_sheetNode) return;
    pressed->setOpacity(255);
    if (buttonAt(touch->getLocation()) != pressed) return;
    answerSheet(pressed->getNames().front() == kAcceptName);
}

void PlatformScreen::onTouchCancelled(Touch*) {
    if (const RefPtr<Node> pressed = std::exchange(m_pressed, nullptr)) pressed->setOpacity(255);
}

void PlatformScreen::putOverTheApp() {
    Director* director = Director::shared();
    if (director->getOverlay() == this) return;
    director->setOverlay(this);
    setContentSize(director->getWinSize());
}

// A sheet rises from the bottom of the window, as a phone's does, over a shade on the app. Its texts wrap, and each
// stands below the one before it.
void PlatformScreen::buildSheet() {
    const Sheet& sheet = m_sheets.front();
    const Size window = Director::shared()->getWinSize();
    const float width = std::min(kSheetWidth, window.width);
    const float textWidth = width - 2 * kMargin;

    std::vector<Label*> texts = {textOf(sheet.title, kTitleSize, kInk, textWidth)};
    for (const std::string& line : sheet.lines) texts.push_back(textOf(line, kLineSize, kInk, textWidth));
    float textHeight = kLineGap * static_cast<float>(texts.size());
    for (const Label* text : texts) textHeight += text->getContentSize().height;
    const float height = kMargin * 3 + textHeight + kButtonSize.height;

    m_sheetNode = LayerColor::create(kShade, window);
    LayerColor* panel = LayerColor::create(kSheetColor, {width, height});
    panel->addName("platformSheet");
    panel->setPosition((window.width - width) / 2, 0);
    m_sheetNode->addChild(panel);

    float top = height - kMargin;
    for (Label* text : texts) {
        const float tall = text->getContentSize().height;
        text->setPosition(width / 2, top - tall / 2);
        panel->addChild(text);
        top -= tall + kLineGap;
    }

    Node* cancel = buttonOf(gameWord("cancel", "Cancel"), kCancelColor, kInk, kCancelName);
    cancel->setPosition(width / 2 - kButtonSize.width - kMargin / 2, kMargin);
    panel->addChild(cancel);
    Node* accept = buttonOf(sheet.accept, kAcceptColor, kPaper, kAcceptName);
    accept->setPosition(width / 2 + kMargin / 2, kMargin);
    panel->addChild(accept);
    addChild(m_sheetNode);
}

Node* PlatformScreen::buttonAt(Point location) const {
    if (!m_sheetNode) return nullptr;
    Node* panel = m_sheetNode->getChildren()[0];
    for (Node* part : panel->getChildren()) {
        if (part->getNames().empty()) continue;
        if (part->worldBoundingBox().contains(location)) return part;
    }
    return nullptr;
}

}  // namespace host
