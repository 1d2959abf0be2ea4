#pragma once

#include "Scene/Layer.h"
#include "View/Dlg/ThanksLetter/ThanksLetters.h"

namespace Tolvane {

class QVThanksLetterMsgNode;

// The received letters as a fanned pile. A drag up or down puts the top one at the bottom; at most five envelopes
// take turns at showing all the letters, which it reads once.
class QVThanksLetterMsgLayer : public Layer {
public:
    static QVThanksLetterMsgLayer* create() { return make<QVThanksLetterMsgLayer>(); }
    bool init() override;

    // Ends a flip that was cut short.
    void comeToRest();
    // Moves the top envelope's flap to that frame.
    void dragPage(int frame);
    static void callback(Node* envelope) { envelope->setVisible(false); }
    // Puts the envelopes away, and shows that there are no letters.
    void containerCallback();

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;

private:
    void initMsg();
    void setNodeMsg(QVThanksLetterMsgNode& envelope, const ThanksLetter& letter) const;
    void openTopLetter();
    void changePage();
    void changeBack();

    std::vector<ThanksLetter> m_letters;
    std::vector<RefPtr<QVThanksLetterMsgNode>> m_envelopes;
    std::size_t m_topEnvelope = 0;
    std::size_t m_currentLetter = 0;
    int m_textOffset = 0;
    float m_startY = 0;
    bool m_hasFlipped = false;  // this touch
    bool m_isFlipping = false;
};

}  // namespace Tolvane
