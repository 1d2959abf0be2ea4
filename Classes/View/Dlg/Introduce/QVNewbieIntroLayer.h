#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The newbie tutorial's girl, or Bush, says one text. Any tap closes it, which posts "closeIntroTip:" and the key.
class QVNewbieIntroLayer : public SharedDialog<QVNewbieIntroLayer> {
public:
    // Only a tap closes it: the back key, pressed to leave the game, would pass over the words unread.
    QVNewbieIntroLayer() : SharedDialog("newIntroducedlg.ccbi", "QVNewbieIntroLayer", PopupTag::kNewbieIntro) {
        setCloseOnKeyBackPressed(false);
    }

    // For the next show. Any speaker but "Bush" is the girl.
    void setData(std::string textKey, std::string speaker);
    void close() override;
    bool onTouchBegan(Touch* touch) override;

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void incCounter() { m_takesTaps = true; }
    Node* createSpeaker() const;

    std::string m_textKey;
    std::string m_speaker;
    bool m_takesTaps = false;  // not at once, or the tap that led here might close it unread
    RefPtr<Node> m_speakerHolder;
    RefPtr<Label> m_label;
};

}  // namespace Tolvane
