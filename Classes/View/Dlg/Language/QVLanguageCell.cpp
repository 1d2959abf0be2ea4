/*
 * Draws the rows of the language list and carries out the choice. One constant table feeds it all:
 * its length gives the number of rows, and a button's tag is an index into it, by which a press
 * finds its language again. A new choice is stored in both the static data and the localization,
 * whose texts are read again before the open dialogs are told to reload.
 */
#include "View/Dlg/Language/QVLanguageCell.h"

#include "Controller/QVPopupManager.h"
#include "Ext/NotificationQueueTS.h"
#include "Ext/Notifications.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

// The code also names the flag's picture, "de" giving "de.png". The name is shown as it stands and
// does not go through localized().
struct Language {
    const char* code;
    const char* name;
};
constexpr Language kLanguages[] = {
    {"en", "English"},   {"zh_tw", "繁體中文"}, {"zh_cn", "简体中文"}, {"de", "Deutsch"},
    {"it", "Italiano"},  {"ru", "Russia"},      {"nl", "Nederlands"},  {"pl", "Polski"},
    {"pt", "Português"}, {"th", "ภาษาไทย"},     {"es", "Español"},     {"fr", "Français"},
};
// drawCell() fills three columns without checking for the end of the table, so a row that is not
// full would read past it.
static_assert(std::size(kLanguages) % QVLanguageCell::kColumns == 0, "every row is full");

}  // namespace

int QVLanguageCell::rowCount() {
    return std::size(kLanguages) / kColumns;
}

void QVLanguageCell::bind(LayoutBindings& layout) {
    layout.members("languageBtn", m_flags);
    layout.members("languageCard", m_cards);
    layout.members("languageTTF", m_names);
    layout.members("choose", m_marks);
    layout.button("onLanguageIconClick", this, &QVLanguageCell::onLanguageIconClick);
}

void QVLanguageCell::drawCell(int row) {
    for (int column = 0; column < kColumns; ++column) {
        // Row 2, column 1 is index 7, "pl". The tags are set on each draw because a cell may be
        // drawn again for another row.
        const int index = row * kColumns + column;
        const std::string code = kLanguages[index].code;
        showBackground(m_flags[column], code + ".png");
        m_flags[column]->setTag(index);
        m_cards[column]->setTag(index);
        m_names[column]->setString(kLanguages[index].name);
        m_marks[column]->setVisible(code == QVLocalization::shared()->getLanguge());
    }
}

void QVLanguageCell::onLanguageIconClick(ControlButton* sender) {
    // A press that moved vertically was meant to scroll the list, not to choose.
    if (sender->hasMovedVertically()) return;
    const char* code = kLanguages[sender->getTag()].code;
    if (code != QVStaticData::shared()->getLanguage()) {
        QVStaticData::shared()->setLanguage(code);
        QVLocalization::shared()->setLanguage(code);
        // The texts must be those of the new language before the notification goes out, since the
        // dialogs that reload on it read them.
        QVLocalization::shared()->Read_localizationxml();
        NotificationQueueTS::shared()->postNotification(Notification::kPopupReloadCCBI, this);
    }
    // Choosing the current language changes nothing and just closes the dialog.
    QVPopupManager::shared()->closePopup();
}

}  // namespace Tolvane
