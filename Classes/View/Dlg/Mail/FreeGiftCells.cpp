/*
 * Draws the two kinds of free gift row in the mail box, gifts received and gifts requested. Each
 * subclass looks up its entry in QVNewMailLayer by row and kind and hands it to showGift, which
 * fills the shared widgets and remembers the row. A click sends that row and kind back to the
 * dialog, which does the work.
 */
#include "View/Dlg/Mail/FreeGiftCells.h"

#include "Database/QVDatabaseDefault.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

void FreeGiftCell::bind(LayoutBindings& layout) {
    layout.member("m_img", m_picture);
    layout.member("m_title1", m_friendLabel);
    layout.member("m_title2", m_detailLabel);
    layout.member("okBtn", m_okButton);
    layout.member("m_btnmsg", m_okLabel);
    layout.button("onOkClick", this, &FreeGiftCell::onOkClick);
    layout.button("onCancelClick", this, &FreeGiftCell::onCancelClick);
}

void FreeGiftCell::showGift(int row, const Dictionary& gift, const std::string& detail, std::string_view okKey) {
    m_row = row;
    showImage(m_picture, iconOf(gift.intValue("itemId")));
    m_friendLabel->setString(gift.text("gameuid"));
    m_detailLabel->setString(detail);
    m_okLabel->setString(localized(okKey));
}

void FreeGiftCell::onOkClick(ControlButton* sender) {
    // A touch that has moved vertically is a scroll that began on the button, so it must not count
    // as a click. m_row is the row drawn last, hence a changed list has to be redrawn before the
    // next click.
    if (!sender->hasMovedVertically()) QVNewMailLayer::shared()->confirmGiftIndex(m_row, m_kind);
}

void FreeGiftCell::onCancelClick(ControlButton* sender) {
    if (!sender->hasMovedVertically()) QVNewMailLayer::shared()->cancelGiftIndex(m_row, m_kind);
}

void QVFreeGiftComfirmCell::drawCell(int row) {
    const Dictionary* gift = QVNewMailLayer::getComfirmDataIndex(row, Kind::Received);
    if (!gift) return;
    // Whole days, with 0 shown as 1: a gift sent 5 hours ago reads 1, one sent 50 hours ago reads
    // 2.
    const std::int64_t days = (CommUtil::getCurrentTime() - std::int64_t{gift->intValue("time")}) / kSecondsPerDay;
    showGift(row, *gift, localized("freegift_sendDate", days == 0 ? 1 : days), "freegift_getreward");
    m_okButton->setVisible(row == 0);
    m_okLabel->setVisible(row == 0);
    setEnabled(QVNewMailLayer::secondsUntilNextGift() == 0);
}

void QVFreeGiftComfirmCell::setEnabled(bool enabled) {
    m_okButton->setEnabled(enabled);
}

void QVFreeGiftAskComfirmCell::drawCell(int row) {
    const Dictionary* request = QVNewMailLayer::getComfirmDataIndex(row, Kind::Request);
    if (!request) return;
    const QVDBBaseDefault* item = QVDatabaseDefault::shared()->objectForKey(request->text("itemId"));
    // An item that is not in the database leaves the detail line blank, but the row can still be
    // answered.
    showGift(row, *request, item ? localized("freegift_comfirmCellMsg", localized(item->name)) : "", "freegift_send");
}

}  // namespace Tolvane
