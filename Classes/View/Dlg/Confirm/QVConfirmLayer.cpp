/*
 * Shows one question at a time in a single shared dialog and runs the callback of the button that
 * was pressed. ask() stores the question, its type and the error flag before it hands the dialog
 * to the popup manager, and initSkin() later copies them into the widgets. The callbacks may
 * themselves call ask(), so the button handlers check for a new question before they clear the old
 * one and close.
 */
#include "View/Dlg/Confirm/QVConfirmLayer.h"

#include <strings.h>

#include "Scene/Director.h"
#include "Scene/Scene.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// Ignores case, so "server_error" matches too. The copy is needed because strcasecmp() wants a
// terminating null, which a string_view does not promise.
bool isServerError(std::string_view type) {
    return strcasecmp(std::string(type).c_str(), QVConfirmLayer::SERVER_ERROR) == 0;
}

}  // namespace

void QVConfirmLayer::ask(DisplayInfo question, std::string_view type, Node* container) {
    if (question.okText.empty()) question.okText = localized("ok");
    if (question.cancelText.empty()) question.cancelText = localized("cancel");
    const bool isError = isServerError(type);
    // A new server error still gets through and replaces the one on display.
    if (!isError && unansweredError()) return;

    // The loading scene has no popup layer.
    if (!container && !UIUtil::getContainerByTag(ContainerTag::kPopup))
        container = Director::shared()->getRunningScene();
    QVConfirmLayer* dialog = shared();
    dialog->setDisplayInfo(std::move(question));
    dialog->setType(type);
    dialog->m_awaitsErrorAnswer = isError;
    using enum QVPopupManager::Place;
    QVPopupManager::shared()->showPopup(dialog, nullptr, container, isError ? Front : Back);
}

const QVPopup* QVConfirmLayer::unansweredError() {
    // Goes through existing(), not shared(), as asking about the state should not need a dialog.
    return existing() && existing()->m_awaitsErrorAnswer ? existing() : nullptr;
}

QVConfirmLayer::QVConfirmLayer() : SharedDialog("confirm.ccbi", "QVConfirmLayer", PopupTag::kConfirm) {}

void QVConfirmLayer::bind(LayoutBindings& layout) {
    layout.member("infoTF", m_infoLabel);
    layout.member("okText", m_okLabel);
    layout.member("canelText", m_cancelLabel);
    layout.member("okBtn", m_okButton);
    layout.member("cancelBtn", m_cancelButton);
    layout.member("closeBtn", m_closeButton);
    layout.button("onOkClick", this, &QVConfirmLayer::onOkClick);
    layout.button("onCancelClick", this, &QVConfirmLayer::onCancelClick);
    layout.button("onCloseClick", this, &QVConfirmLayer::onCloseClick);
}

void QVConfirmLayer::initialize() {
    // Remembered before initServerErrorPopup() can move the button, so that later questions can
    // put it back.
    m_okHomeX = m_okButton->getPositionX();
}

void QVConfirmLayer::onShowWhileCurrent() {
    // Without the label the layout is not bound yet, and there is nothing to fill.
    if (m_infoLabel) initSkin();
}

void QVConfirmLayer::initSkin() {
    // Tells runAsksAgain() that a question was put on display.
    ++m_timesAsked;
    setCloseOnKeyBackPressed(false);
    m_infoLabel->setString(m_question.info);
    m_okLabel->setString(m_question.okText);
    m_cancelLabel->setString(m_question.cancelText);

    // The dialog is reused, so the look a server error may have left is undone first.
    setRefusable(true);
    placeOkButton(m_okHomeX);
    if (isServerError(m_type)) initServerErrorPopup();
}

void QVConfirmLayer::initServerErrorPopup() {
    setRefusable(false);
    // The middle between both buttons: with OK at 100 and Cancel at 300 it is 200.
    placeOkButton((m_okHomeX + m_cancelButton->getPositionX()) / 2);
}

void QVConfirmLayer::setRefusable(bool refusable) {
    m_closeButton->setVisible(refusable);
    m_cancelButton->setVisible(refusable);
    m_cancelLabel->setVisible(refusable);
}

void QVConfirmLayer::placeOkButton(float x) {
    m_okButton->setPositionX(x);
    m_okLabel->setPositionX(x);
}

void QVConfirmLayer::onCloseClick() {
    if (runAsksAgain(m_question.onClose)) return;
    m_question.onClose.reset();
    close();
}

void QVConfirmLayer::answer(Callback* callback) {
    if (runAsksAgain(callback)) return;
    // Not reached after a new question, whose callbacks this would wipe out.
    m_question.onOk = m_question.onCancel = m_question.onClose = nullptr;
    close();
}

// Runs the callback; true when that put a new question into this dialog, which must then stay open.
bool QVConfirmLayer::runAsksAgain(Callback* callback) {
    const int timesBefore = m_timesAsked;
    // Cleared before the callback runs, because ask() would otherwise drop an ordinary question
    // that the callback asks.
    m_awaitsErrorAnswer = false;
    if (callback) callback->execute();
    return m_timesAsked != timesBefore;
}

}  // namespace Tolvane
