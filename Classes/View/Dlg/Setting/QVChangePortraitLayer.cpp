/*
 * Creates the portrait list in initialize and lays it out in onActive, which relies on the list
 * being there.
 */
#include "View/Dlg/Setting/QVChangePortraitLayer.h"

#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/Setting/QVChangePortraitItem.h"
#include "View/Dlg/Setting/QVRenameFarmLayer.h"

namespace Tolvane {

QVChangePortraitLayer::QVChangePortraitLayer()
    : SharedDialog("changePortrait.ccbi", "QVChangePortraitLayer", PopupTag::kChangePortrait) {}

QVChangePortraitLayer::~QVChangePortraitLayer() = default;

void QVChangePortraitLayer::bind(LayoutBindings& layout) {
    layout.member("m_pPortraitLayer", m_listHolder);
    layout.button("onCloseClick", this, &QVChangePortraitLayer::onCloseClick);
}

void QVChangePortraitLayer::initialize() {
    m_list = QVTableViewExt<QVChangePortraitItem>::create(m_listHolder);
}

void QVChangePortraitLayer::onActive() {
    // Two rows of four give portraits 0 to 7.
    m_list->setProperty(2, ScrollDirection::Vertical, {850, 350}, {850, 150});
}

// QVChangePortraitItem calls this too, so choosing a portrait leads back to the profile dialog
// just as closing does.
void QVChangePortraitLayer::onCloseClick() {
    close();
    QVRenameFarmLayer::shared()->open();
}

}  // namespace Tolvane
