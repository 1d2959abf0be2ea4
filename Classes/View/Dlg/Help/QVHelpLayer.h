/*
 * Declares the help dialog, which fills in the hooks of SharedDialog and otherwise works through
 * button callbacks. Its methods share the chosen type, the pending-ticket flag and the nodes that
 * bind() connects.
 */
#pragma once

#include "View/Dlg/SharedDialog.h"

namespace engine {
class EditBox;
}

namespace Tolvane {

class WebView;

// The questions and answers, and the form that writes to the support team.
class QVHelpLayer : public SharedDialog<QVHelpLayer> {
public:
    QVHelpLayer();
    // Defined in the .cpp, where EditBox and WebView are complete types; here they are only
    // declared.
    ~QVHelpLayer() override;

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onShowCompleted() override;
    void onClose() override;

    void loadingEditBox();
    void onProBtnClick() { showTab(false); }
    void onFaqBtnClick() { showTab(true); }
    void showTab(bool faq);
    void mselectBtn() { m_typeMenu->setVisible(!m_typeMenu->isVisible()); }
    void chooseType(const char* key);
    void onAgreeClick();
    void onTicketAnswered(Integer* status);
    void showFormMessage(std::string_view key);

    // The localized title of the chosen type, as it goes into the ticket.
    std::string m_strType;
    bool m_isTicketUnderWay = false;
    RefPtr<ControlButton> m_formButton;
    RefPtr<ControlButton> m_faqButton;
    RefPtr<ControlButton> m_typeButton;
    RefPtr<Node> m_formPage;
    RefPtr<Node> m_faqPage;
    RefPtr<Node> m_typeMenu;
    RefPtr<Node> m_descriptionHolder;
    RefPtr<EditBox> m_emailBox;
    RefPtr<EditBox> m_descriptionBox;
    // Empty until the questions are first opened.
    RefPtr<WebView> m_webView;
};

}  // namespace Tolvane
