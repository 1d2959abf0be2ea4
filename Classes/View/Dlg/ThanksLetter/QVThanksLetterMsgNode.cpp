/*
 * Shows one letter in its envelope and moves the flap in two ways: by playing a timeline of the
 * layout, or by frame number. Each change of frame goes through setAnimation, which works out the
 * flap, card and sheet from that one number and keeps it, so that the scheduled steps can go on
 * from there.
 */
#include "View/Dlg/ThanksLetter/QVThanksLetterMsgNode.h"

#include "Ext/LayoutLoading.h"
#include "Layout/Timelines.h"
#include "Text/Label.h"

namespace Tolvane {

QVThanksLetterMsgNode::QVThanksLetterMsgNode() = default;

QVThanksLetterMsgNode::~QVThanksLetterMsgNode() = default;

bool QVThanksLetterMsgNode::init() {
    const Layout layout = readCropAnimation("thanksLetterMsgCell.ccbi", this);
    m_timelines = layout.timelines;
    addChild(layout.root);
    return layout.root != nullptr;
}

void QVThanksLetterMsgNode::bind(LayoutBindings& layout) {
    layout.member("m_topback", m_flapBack);
    layout.member("m_top", m_flap);
    layout.member("textNode", m_sheet);
    layout.member("m_giftcard", m_card);
    layout.member("NameLabel", m_nameLabel);
    layout.member("MsgLabel", m_textLabel);
}

void QVThanksLetterMsgNode::setMsg(const std::string& name, const std::string& text, bool hasCard) {
    m_nameLabel->setString(name == "null" || name == "NULL" ? "" : name);
    m_textLabel->setString(text);
    m_card->setVisible(hasCard);
}

void QVThanksLetterMsgNode::play(std::string_view timeline) {
    m_timelines->play(timeline);
}

void QVThanksLetterMsgNode::setAnimation(int frame) {
    m_frame = std::clamp(frame, 0, kLastFrame);
    const int rest = kLastFrame - m_frame;
    // The two flap pictures change places where the scale changes sign: frame 5 gives 1 - 12/11,
    // just below zero, and frame 6 gives 1 - 10/11, just above.
    m_flapBack->setVisible(rest > 5);
    m_flap->setVisible(rest <= 5);
    for (Node* side : {m_flapBack, m_flap}) side->setScaleY(1 - 2.f * rest / kLastFrame);

    // Card and sheet move only before frame 7: at frame 0 `out` is 1 and the card is at (298,
    // 260), from frame 7 on it rests at (256, 136).
    const float out = std::max(7 - m_frame, 0) / 7.f;
    m_card->setPosition(256 + 42 * out, 136 + 124 * out);
    m_card->setRotation(20 * out - 20);
    m_sheet->setPosition(38 + 20 * out, 20 + 92 * out);
    m_sheet->setRotation(-20 * out);
}

void QVThanksLetterMsgNode::stepTowards(int frame) {
    // While a run is under way a further call is dropped, and the first target stands.
    if (isScheduled(&QVThanksLetterMsgNode::stepFlap)) return;
    m_targetFrame = frame;
    schedule(&QVThanksLetterMsgNode::stepFlap, 1.f / 48);
}

void QVThanksLetterMsgNode::stepFlap() {
    // The direction follows from the target alone, so the target has to be one of the two ends,
    // where the clamp in setAnimation also stops the frame.
    setAnimation(m_frame + (m_targetFrame > 0 ? 1 : -1));
    if (m_frame == m_targetFrame) unschedule(&QVThanksLetterMsgNode::stepFlap);
}

}  // namespace Tolvane
