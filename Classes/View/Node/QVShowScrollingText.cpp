/*
 * Shows short notices that animate and then dispose of themselves. Both entry points place the
 * notice first, since without a container there is nothing to show, then build the label and start
 * its actions. create() also records its notice in a shared weak pointer and disposes of the one
 * that it finds there, while sendLetterAction() neither looks for a previous notice nor records
 * its own. Each sequence of actions on a label ends in disposeScrollingText(), which may also be
 * called earlier.
 */
#include "View/Node/QVShowScrollingText.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVTextureController.h"
#include "Map/QVMap.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Layer/ContainerTag.h"

namespace Tolvane {
namespace {

constexpr int kPlainTextTag = 1401;
constexpr int kLetterTag = 100;
constexpr Point kRise{0, 30};
constexpr int kHalfLight = 128;

Size textBox() {
    const Size window = Director::shared()->getWinSize();
    // A window of 1024 by 768 gives 924 by 84. At a height of 640 the half less 300 is only 20, so
    // the floor of 45 applies.
    return {window.width - 100, std::max(window.height / 2 - 300, 45.0f)};
}

Action* swoopAndSoar() {
    // Two seconds in all: half a second down and to the left while fading in, then up while fading
    // out. It ends 30 left of its start and 120 above it.
    return act::sequence({act::spawn({act::fadeIn(0.5f), act::moveBy(0.5f, {-30, -60})}),
                          act::spawn({act::fadeOut(1.5f), act::moveBy(1.5f, {0, 180})})});
}

}  // namespace

AppStatic<WeakPtr<QVShowScrollingText>> QVShowScrollingText::staticScrollingText;

QVShowScrollingText* QVShowScrollingText::create(std::string_view text, Point cell, float fadeInterval, Color3 color,
                                                 float fontSize) {
    auto* notice = make<QVShowScrollingText>();
    // Set before initWithString(), which reads all three while it makes the label and its actions.
    notice->m_fadeInterval = fadeInterval;
    notice->m_textColor = color;
    notice->m_fontSize = fontSize;
    // Leaves before the previous notice is touched, so that one stays when the new one has no
    // container. Callers must expect null.
    if (!notice->placeAt(cell)) return nullptr;
    notice->initWithString(text);

    // Has to come before the new notice is recorded, because the disposal resets the shared
    // pointer. The strong reference keeps the old notice alive until its disposal is done.
    if (const RefPtr<QVShowScrollingText> previous = staticScrollingText->lock()) previous->disposeScrollingText();
    *staticScrollingText = notice;
    UIUtil::addChildToLayer(notice->m_containerTag, notice, kPlainTextTag, 0);
    return notice;
}

QVShowScrollingText* QVShowScrollingText::showKey(std::string_view key, Point cell) {
    return create(localized(key), cell);
}

QVShowScrollingText* QVShowScrollingText::refuse(std::string_view text) {
    return create(text, {}, kFadeInterval, colors::kRed, kRefusalFontSize);
}

QVShowScrollingText* QVShowScrollingText::current() {
    return staticScrollingText->lock().get();
}

void QVShowScrollingText::sendLetterAction(std::string_view text, Point cell) {
    auto* notice = make<QVShowScrollingText>();
    Node* container = notice->placeAt(cell);
    if (!container) return;
    notice->initSendAction(text);
    container->addChild(notice);
}

// Answers the container that the position is meant for; none while there is no game scene.
Node* QVShowScrollingText::placeAt(Point cell) {
    const bool isOnMap = cell != Point{};
    m_containerTag = isOnMap ? ContainerTag::kAnimation : ContainerTag::kLoot;
    Node* container = UIUtil::getContainerByTag(m_containerTag);
    if (!container) return nullptr;

    setAnchorPoint({});  // so that the scale keeps the label in its place
    if (isOnMap) {
        setPosition(QVMap::gridToOpengl(static_cast<int>(cell.x), static_cast<int>(cell.y)));
        // Undoes the zoom of the container's parent: at a scale of 0.5 the notice gets 2, so its
        // text keeps its size on screen.
        setScale(1 / container->getParent()->getScale());
    } else {
        setPosition(container->convertToNodeSpace(Director::shared()->getWinSize().center()));
    }
    return container;
}

// The game font's styling would make every notice white, and a white notice fades into the grass and the sky. It
// keeps the colour that it is given, outlined in white when that is dark and in black when it is light.
void QVShowScrollingText::createLabel(std::string_view text) {
    m_label = Label::create(text.empty() ? "No Text" : std::string(text), kGameFont, m_fontSize);
    UIUtil::standardLabelTTF(m_label, kGameFont, m_textColor);
    m_label->setColor(m_textColor);
    // The weights add up to 1000, so the result runs from 0 to 255. A red of 255, 0, 0 gives 76,
    // which is below 128 and takes the white outline.
    const int lightness = (299 * m_textColor.r + 587 * m_textColor.g + 114 * m_textColor.b) / 1000;
    m_label->enableStroke(lightness < kHalfLight ? colors::kWhite : colors::kBlack, m_fontSize / 10);
}

void QVShowScrollingText::initWithString(std::string_view text) {
    createLabel(text);
    m_label->setDimensions(textBox());
    addChild(m_label);
    m_label->runAction(act::sequence({act::spawn({act::fadeOut(m_fadeInterval), act::moveBy(m_fadeInterval, kRise)}),
                                      act::call(this, &QVShowScrollingText::disposeScrollingText)}));
}

void QVShowScrollingText::initSendAction(std::string_view text) {
    createLabel(text);
    // Only a text that is too wide gets a fixed box. This is settled before the letter is placed,
    // since the letter's position comes from the label's final size.
    if (m_label->getContentSize().width > textBox().width) {
        m_label->setDimensions(textBox());
        UIUtil::fitLabelText(m_label, std::string(text), false);
    }
    if (Sprite* letter = QVTextureController::shared()->createSpriteTryFromSheet("sendThankLetter.png")) {
        letter->setAnchorPoint({1, 0});
        // The letter's lower right corner goes half the label's size to the left of the origin and
        // below it: (-100, -20) for a label of 200 by 40.
        letter->setPosition(-m_label->getContentSize().center());
        letter->setScale(0.5f);
        addChild(letter, 0, kLetterTag);
        letter->runAction(swoopAndSoar());
    }
    addChild(m_label);
    // The disposal hangs on the label because the letter's picture may be absent. Both move for
    // the same two seconds, so neither is cut off.
    m_label->runAction(act::sequence({swoopAndSoar(), act::call(this, &QVShowScrollingText::disposeScrollingText)}));
}

void QVShowScrollingText::disposeScrollingText() {
    // A tag of 0 marks a notice as disposed, so a second call ends here. Container tags must
    // therefore not be 0.
    if (std::exchange(m_containerTag, 0) == 0) return;
    staticScrollingText->reset();
    m_label = nullptr;
    removeAllChildren();
    // Comes last, because the parent may hold the last reference and the members may be gone
    // afterwards.
    removeFromParent();
}

}  // namespace Tolvane
