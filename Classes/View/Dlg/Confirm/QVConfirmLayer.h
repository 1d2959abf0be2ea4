#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The game's one yes/no dialog, which also reports server errors. The back key does not close it.
//     QVConfirmLayer::ask({.info = text, .onOk = Callback::create(this, &Pig::sell)});
class QVConfirmLayer : public SharedDialog<QVConfirmLayer> {
public:
    // Only SERVER_ERROR looks different: it has the OK button alone.
    static constexpr char NORMAL[] = "NORMAL";
    static constexpr char SERVER_ERROR[] = "SERVER_ERROR";
    static constexpr char QUIT_GAME[] = "QUIT_GAME";

    // The texts are already localized.
    struct DisplayInfo {
        std::string info = {};
        std::string okText = {};
        std::string cancelText = {};
        RefPtr<Callback> onOk = {};
        RefPtr<Callback> onCancel = {};
        RefPtr<Callback> onClose = {};
    };

    // Sets everything and shows the dialog. A button without a text reads "OK" or "Cancel".
    static void ask(DisplayInfo question, std::string_view type = NORMAL, Node* container = nullptr);
    // The dialog while it reports a server error. Its button is the only way back to the server, so until that is
    // pressed other popups wait and other questions are dropped.
    static const QVPopup* unansweredError();

    QVConfirmLayer();

    // Piece by piece. What is not set stays as the last caller left it.
    void setDisplayInfo(DisplayInfo question) { m_question = std::move(question); }
    const std::string& getInfo() const { return m_question.info; }
    void setInfo(std::string_view text) { m_question.info = text; }
    const std::string& getOkTextStr() const { return m_question.okText; }
    void setOkTextStr(std::string_view text) { m_question.okText = text; }
    const std::string& getCancelTextStr() const { return m_question.cancelText; }
    void setCancelTextStr(std::string_view text) { m_question.cancelText = text; }
    const std::string& getType() const { return m_type; }
    void setType(std::string_view type) { m_type = type; }
    Callback* getOkFunction() const { return m_question.onOk; }
    void setOkFunction(Callback* callback) { m_question.onOk = callback; }
    Callback* getCancelFunction() const { return m_question.onCancel; }
    void setCancelFunction(Callback* callback) { m_question.onCancel = callback; }
    Callback* getCloseFunction() const { return m_question.onClose; }
    void setCloseFunction(Callback* callback) { m_question.onClose = callback; }

    void onOkClick() { answer(m_question.onOk); }
    void onCancelClick() { answer(m_question.onCancel); }
    void onCloseClick();

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override { initSkin(); }
    void onShowWhileCurrent() override;
    void onClose() override { m_awaitsErrorAnswer = false; }

    void initSkin();
    void initServerErrorPopup();
    void setRefusable(bool refusable);
    void placeOkButton(float x);
    void answer(Callback* callback);
    bool runAsksAgain(Callback* callback);

    RefPtr<Label> m_infoLabel;
    RefPtr<Label> m_okLabel;
    RefPtr<Label> m_cancelLabel;
    RefPtr<ControlButton> m_okButton;
    RefPtr<ControlButton> m_cancelButton;
    RefPtr<ControlButton> m_closeButton;

    DisplayInfo m_question;
    std::string m_type;
    float m_okHomeX = 0;
    int m_timesAsked = 0;
    bool m_awaitsErrorAnswer = false;
};

}  // namespace Tolvane
