/*
 * Shows a scrolling list with one localized text for each entry of kKinds.
 */
#include "View/Dlg/Setting/QVNoticeSettingLayer.h"

#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/QVTableViewExt.h"

namespace Tolvane {

namespace {

// These are localization keys, and their order is the order of the rows. The row count is taken
// from the array, so a new kind needs just an entry here and its text.
constexpr const char* kKinds[] = {"farmland_notice", "animal_notice",     "market_notice",
                                  "building_notice", "truckOrder_notice", "active_notice",
                                  "peddler_notice",  "trainOrder_notice", "other_notice"};

class QVNoticeSettingCell : public QVCellBase {
public:
    QVNoticeSettingCell() : QVCellBase("iPad_noticeSettingCell.ccbi") {}

    void bind(LayoutBindings& layout) override {
        layout.member("noticeInfo", m_label);
        layout.member("a_itemLayer", m_background);
        layout.button("SlecetBtn", this, &QVNoticeSettingCell::onSlecet);
    }
    // A kind without a text keeps what the label shows.
    void drawCell(int row) override {
        // The row indexes kKinds directly, so it must stay between 0 and 8 for these nine kinds.
        if (const std::string text = localized(kKinds[row]); !text.empty()) m_label->setString(text);
    }

private:
    void onSlecet() {}  // the game has no choice of reminders to make

    RefPtr<Label> m_label;
    RefPtr<Node> m_background;
};

}  // namespace

void QVNoticeSettingLayer::bind(LayoutBindings& layout) {
    layout.member("a_itemLayer", m_listHolder);
    layout.button("onCloseBtnClick", this, &QVNoticeSettingLayer::onCloseButtonClick);
}

// The number of rows is fixed, so the list is set up here once and no pointer to it is kept.
void QVNoticeSettingLayer::initialize() {
    QVTableViewExt<QVNoticeSettingCell>::create(m_listHolder)
        ->setProperty(std::size(kKinds), ScrollDirection::Vertical, {830, 300}, {750, 93});
}

}  // namespace Tolvane
