/*
 * Places the scrolling list of languages in its dialog; the rows draw themselves and handle the
 * choice.
 */
#include "View/Dlg/Language/QVLanguageLayer.h"

#include "View/Dlg/Language/QVLanguageCell.h"
#include "View/Dlg/QVTableViewExt.h"

namespace Tolvane {

void QVLanguageLayer::bind(LayoutBindings& layout) {
    layout.member("languageLayer", m_listHolder);
    layout.button("onCloseBtnClick", this, &QVLanguageLayer::onCloseButtonClick);
}

void QVLanguageLayer::initialize() {
    // The view is 400 high and a row 100, so the four rows of twelve languages just fill it.
    QVTableViewExt<QVLanguageCell>::create(m_listHolder)
        ->setProperty(QVLanguageCell::rowCount(), ScrollDirection::Vertical, {830, 400}, {830, 100});
}

}  // namespace Tolvane
