/*
 * Shows the received letters as a fanned pile of at most five envelopes, with the top one open. A
 * vertical drag sends the top envelope up and then to the bottom, and the next one opens. The
 * envelopes are used in turn, so a pile of five can go through any number of letters:
 * m_topEnvelope and m_currentLetter advance together but wrap at their own sizes.
 */
#include "View/Dlg/ThanksLetter/QVThanksLetterMsgLayer.h"

#include "Action/Actions.h"
#include "Core/Random.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterMsgNode.h"

namespace Tolvane {

namespace {

struct Slot {
    Point offset;
    float rotation;
};
// Offset from the middle and rotation for each envelope, top one first; the number of entries
// limits the size of the pile.
constexpr Slot kSlots[] = {{{0, 0}, 30}, {{1, -10}, 20}, {{2, -20}, 10}, {{3, -30}, 0}, {{4, -20}, -5}};
constexpr Point kMiddle{230, 273};
constexpr int kTopZ = 100;
constexpr float kFlipDistance = 20;
constexpr float kMoveSeconds = 0.3f;

Point homeOf(std::size_t envelope) {
    return kMiddle + kSlots[envelope].offset;
}

}  // namespace

bool QVThanksLetterMsgLayer::init() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchEnabled(true);
    m_textOffset = Random::between(1, 5);
    m_letters = ThanksLetter::received();
    initMsg();
    if (m_envelopes.empty()) containerCallback();
    return true;
}

// Drops the envelopes before removing the children, then shows the picture for no letters. An
// empty m_envelopes is what makes the other methods leave the pile alone.
void QVThanksLetterMsgLayer::containerCallback() {
    m_envelopes.clear();
    removeAllChildren();
    BoardUtil::put(*this, BoardUtil::picture("thanksLetternoletter.png"), kMiddle);
}

void QVThanksLetterMsgLayer::dragPage(int frame) {
    if (!m_envelopes.empty()) m_envelopes[m_topEnvelope]->setAnimation(frame);
}

void QVThanksLetterMsgLayer::initMsg() {
    for (std::size_t index = 0; index < std::min(m_letters.size(), std::size(kSlots)); ++index) {
        auto* envelope = make<QVThanksLetterMsgNode>();
        if (!envelope) return;
        // Each envelope lies one step lower than the one before: 100, 99, 98 and so on.
        BoardUtil::put(*this, envelope, homeOf(index), kTopZ - static_cast<int>(index))
            ->setRotation(kSlots[index].rotation);
        envelope->runNomal();
        m_envelopes.emplace_back(envelope);
    }
    if (!m_envelopes.empty()) openTopLetter();
}

void QVThanksLetterMsgLayer::setNodeMsg(QVThanksLetterMsgNode& envelope, const ThanksLetter& letter) const {
    // The text follows the envelope and not the letter: with an offset of 3, the first envelope
    // asks for text 4.
    envelope.setMsg(letter.gameuid, ThanksLetter::text(m_textOffset + static_cast<int>(m_topEnvelope) + 1),
                    letter.hascard);
}

void QVThanksLetterMsgLayer::openTopLetter() {
    QVThanksLetterMsgNode& envelope = *m_envelopes[m_topEnvelope];
    setNodeMsg(envelope, m_letters[m_currentLetter]);
    envelope.runOpen();
}

void QVThanksLetterMsgLayer::comeToRest() {
    // Reset by hand, because stopping the actions below also stops the call to changeBack() that
    // would do it. A flip cut short leaves the same letter on top.
    m_isFlipping = false;
    for (std::size_t index = 0; index < m_envelopes.size(); ++index) {
        m_envelopes[index]->stopAllActions();
        m_envelopes[index]->setPosition(homeOf(index));
    }
    if (!m_envelopes.empty()) openTopLetter();
}

bool QVThanksLetterMsgLayer::onTouchBegan(Touch* touch) {
    const bool isOnPile = Rect{100, 100, 375, 350}.contains(convertToNodeSpace(touch->getLocation()));
    // A single envelope has nothing beneath it to turn to, so flipping needs at least two.
    if (!isVisibleInTree() || m_envelopes.size() < 2 || !isOnPile) return false;
    m_startY = touch->getLocation().y;
    // A touch that begins during a flip counts as having flipped already, so it cannot start a
    // second one.
    m_hasFlipped = m_isFlipping;
    return true;
}

void QVThanksLetterMsgLayer::onTouchMoved(Touch* touch) {
    // Either direction counts, and the flag allows one flip for each touch.
    if (m_hasFlipped || std::abs(touch->getLocation().y - m_startY) < kFlipDistance) return;
    m_hasFlipped = true;
    changePage();
}

void QVThanksLetterMsgLayer::changePage() {
    m_isFlipping = true;
    QVThanksLetterMsgNode& top = *m_envelopes[m_topEnvelope];
    top.runClose();
    top.runAction(
        act::sequence({act::moveBy(kMoveSeconds, {0, 200}), act::call(this, &QVThanksLetterMsgLayer::changeBack)}));
}

void QVThanksLetterMsgLayer::changeBack() {
    m_isFlipping = false;
    // Raises all by one and then puts the flipped one beneath the rest. With three, 100, 99, 98
    // become 101, 100, 99, and the first drops to 100 - 3 = 97, which leaves the next at 100.
    for (Node* envelope : m_envelopes) envelope->setZOrder(envelope->getZOrder() + 1);
    QVThanksLetterMsgNode& flipped = *m_envelopes[m_topEnvelope];
    flipped.setZOrder(kTopZ - static_cast<int>(m_envelopes.size()));
    // Uses m_topEnvelope while it still means the flipped envelope, so it must come before the
    // index moves on.
    flipped.runAction(act::moveTo(kMoveSeconds, homeOf(m_topEnvelope)));
    flipped.runNomal();

    m_topEnvelope = (m_topEnvelope + 1) % m_envelopes.size();
    // With 7 letters and 5 envelopes, the sixth letter opens in the first envelope.
    m_currentLetter = (m_currentLetter + 1) % m_letters.size();
    openTopLetter();
}

}  // namespace Tolvane
