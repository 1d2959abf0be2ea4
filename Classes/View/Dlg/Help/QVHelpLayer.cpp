/*
 * Runs the help dialog with its two tabs, a form that sends a ticket to customer service and a web
 * page of questions. showTab() switches between them and creates the web page only when it is
 * first wanted. The form's input is checked before anything is sent, and a flag blocks further
 * tickets until the answer to the last one arrives. The web page is not hidden along with the
 * dialog's nodes, so opening and closing have to show and hide it themselves.
 */
#include "View/Dlg/Help/QVHelpLayer.h"

#include <regex.h>

#include "Action/Actions.h"
#include "Ext/WebView.h"
#include "Http/HttpMessage.h"
#include "Net/QVCustomerService.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/InputBox.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Palette.h"
#include "Widget/ControlButton.h"
#include "Widget/EditBox.h"

namespace Tolvane {

namespace {

// The order counts: bind() numbers these from 1, so a press on menu item 2 chooses "report". Each
// entry is also the localization key of its title.
constexpr const char* kTypes[] = {"payment", "report", "comment", "issues"};
constexpr char kSampleAddress[] = "xxx@xxx.com";
constexpr int kLongestDescription = 1000;

bool containsEmailAddress(const std::string& text) {
    regex_t pattern;
    // A pattern that fails to compile leaves nothing to free, and the text then counts as having
    // no address.
    if (regcomp(&pattern, "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}", REG_EXTENDED | REG_NOSUB) != 0)
        return false;
    const bool found = regexec(&pattern, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&pattern);
    return found;
}

}  // namespace

QVHelpLayer::QVHelpLayer() : SharedDialog("help.ccbi", "QVHelpLayer") {}

QVHelpLayer::~QVHelpLayer() = default;

void QVHelpLayer::bind(LayoutBindings& layout) {
    layout.member("proBtn", m_formButton);
    layout.member("faqBtn", m_faqButton);
    layout.member("selectBtn", m_typeButton);
    layout.member("problemLayer", m_formPage);
    layout.member("faqLayer", m_faqPage);
    layout.member("seletMenulayer", m_typeMenu);
    layout.member("sbg", m_descriptionHolder);
    layout.button("onProBtnClick", this, &QVHelpLayer::onProBtnClick);
    layout.button("onfaqBtnClick", this, &QVHelpLayer::onFaqBtnClick);
    layout.button("onClosedClick", this, &QVHelpLayer::onCloseButtonClick);
    layout.button("onCancelBtn", this, &QVHelpLayer::onCloseButtonClick);
    layout.button("onOkBtn", this, &QVHelpLayer::onAgreeClick);
    layout.button("onSelectBtn", this, &QVHelpLayer::mselectBtn);
    for (int number = 1; const char* type : kTypes)
        layout.button("onMenuItem", number++, this, [this, type] { chooseType(type); });
}

// Needs the nodes from bind(), since it adds the edit boxes to them and sets the type button's
// title.
void QVHelpLayer::initialize() {
    // Makes showTab() create and load a new page the next time the questions are opened.
    m_webView.reset();
    loadingEditBox();
    // "type" is not one of kTypes; its text stands on the button until the player picks an entry.
    chooseType("type");
    onProBtnClick();
}

void QVHelpLayer::loadingEditBox() {
    m_emailBox = addInputBox(m_formPage, {.name = "email",
                                          .position = {725, 208},
                                          .size = {222, 44},
                                          .background = "emailDlg.png",
                                          .fontSize = 20,
                                          .placeholder = kSampleAddress,
                                          .maxLength = 50});
    m_descriptionBox = addInputBox(m_descriptionHolder, {.name = "description",
                                                         .position = {430, 70},
                                                         .size = {838, 50},
                                                         .background = "emptyDlg.png",
                                                         .fontSize = 20,
                                                         .placeholder = localized("subtext07"),
                                                         .maxLength = kLongestDescription});
}

// If the questions are the open tab, the page that onClose() hid comes back here, once the dialog
// has finished opening.
void QVHelpLayer::onShowCompleted() {
    if (m_webView) m_webView->setVisible(m_faqPage->isVisible());
}

// The page lies over the whole game, so it must go with every kind of close.
void QVHelpLayer::onClose() {
    if (m_webView) m_webView->setVisible(false);
}

void QVHelpLayer::showTab(bool faq) {
    showBackground(m_formButton, faq ? "tabBtn_normal.png" : "tabBtn_selected.png");
    showBackground(m_faqButton, faq ? "tabBtn_selected.png" : "tabBtn_normal.png");
    m_formPage->setVisible(!faq);
    m_faqPage->setVisible(faq);
    // An existing page is just shown or hidden, so it is loaded once and keeps its place when the
    // player changes tabs.
    if (m_webView) return m_webView->setVisible(faq);
    if (!faq) return;

    const Size size = m_faqPage->getContentSize();
    // The size is multiplied by the dialog's scale: a page of 800 by 400 at scale 0.5 asks for a
    // view of 400 by 200.
    m_webView = WebView::create({}, size * getScale(), m_faqPage, {0, size.height});
    QVStaticData* settings = QVStaticData::shared();
    // The language is appended directly to the base, without a separator. If no view could be
    // created, the tab stays empty and the next visit tries again.
    if (m_webView) m_webView->loadUrl(settings->stringFromKey("faq_url_base") + settings->getLanguage());
}

// Keeps the localized text, not the key, so the ticket carries the type in the player's language.
void QVHelpLayer::chooseType(const char* key) {
    m_strType = localized(key);
    m_typeButton->setTitle(m_strType);
    m_typeMenu->setVisible(false);
}

void QVHelpLayer::onAgreeClick() {
    if (m_isTicketUnderWay) return;
    const std::string email = m_emailBox->getText();
    const std::string description = m_descriptionBox->getText();
    // The sample address would satisfy the pattern, so it has to be ruled out by comparison.
    if (email == kSampleAddress || !containsEmailAddress(email)) return showFormMessage("subtext09");
    if (description.empty() || description == localized("subtext07")) return showFormMessage("subtext10");
    // Set only after both checks have passed: an early return brings no answer, and only the
    // answer clears the flag.
    m_isTicketUnderWay = true;
    QVCustomerService::create()->newTicket({m_strType, description, email, m_strType},
                                           Callback::create(this, &QVHelpLayer::onTicketAnswered));
}

// Only a ticket that got no answer at all is a matter of the network; one that the service answered and did not take
// says so, with the service's answer.
void QVHelpLayer::onTicketAnswered(Integer* status) {
    // Cleared whatever the status, so a failed ticket can be sent again with the text still in the
    // boxes.
    m_isTicketUnderWay = false;
    const bool isTaken = status->value() == HttpResponse::kOk;
    QVShowScrollingText::create(isTaken ? "A successful submission, Thanks for your support!"
                                : status->value() == HttpResponse::kNoStatus
                                    ? localized("network_error")
                                    : localized("ticket_refused", status->value()));
    // The answer may arrive after the player has closed the dialog or opened another popup; then
    // nothing is closed.
    if (isTaken && QVPopupManager::shared()->getCurrentPopup() == this) close();
}

// The message rises for one second, fades for another and removes itself. As a child of the form
// page it disappears with that tab.
void QVHelpLayer::showFormMessage(std::string_view key) {
    Label* message = Label::create(localized(key), "CCBackBeatRegular.ttf", 20);
    message->setColor(kInk);
    message->setPosition(512, 168);
    message->runAction(act::sequence({act::moveBy(1, {0, 30}), act::fadeOut(1), act::removeSelf()}));
    m_formPage->addChild(message);
}

}  // namespace Tolvane
