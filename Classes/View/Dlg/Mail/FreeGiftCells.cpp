#include "View/Dlg/Mail/FreeGiftCells.h"

#include "Controller/QVGiftController.h"
#include "Database/QVDatabaseDefault.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Mail/QVNewMailLayer.h"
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
    if (!sender->hasMovedVertically()) answer(true);
}

void FreeGiftCell::onCancelClick(ControlButton* sender) {
    if (!sender->hasMovedVertically()) answer(false);
}

void QVFreeGiftComfirmCell::drawCell(int row) {
    const QVGiftController::Gifts& gifts = QVGiftController::shared()->reciveList;
    if (row >= std::ssize(gifts)) return;
    const std::int64_t days = (CommUtil::getCurrentTime() - std::int64_t{gifts[row]->intValue("time")}) / 86400;
    showGift(row, *gifts[row], localized("freegift_sendDate", days == 0 ? 1 : days), "freegift_getreward");
    m_okButton->setVisible(row == 0);
    m_okLabel->setVisible(row == 0);
    m_okButton->setEnabled(QVNewMailLayer::secondsUntilNextGift() == 0);
}

void QVFreeGiftComfirmCell::answer(bool yes) {
    if (yes) return QVNewMailLayer::shared()->acceptGift(m_row);
    QVGiftController::shared()->doDeleteReciveAction(m_row);
    QVNewMailLayer::shared()->refreshItemLayer();
}

void QVFreeGiftAskComfirmCell::drawCell(int row) {
    const QVGiftController::Gifts& requests = QVGiftController::shared()->requestList;
    if (row >= std::ssize(requests)) return;
    const QVDBBaseDefault* item = QVDatabaseDefault::shared()->objectForKey(requests[row]->text("itemId"));
    showGift(row, *requests[row], item ? localized("freegift_comfirmCellMsg", localized(item->name)) : "",
             "freegift_send");
}

void QVFreeGiftAskComfirmCell::answer(bool yes) {
    QVGiftController* gifts = QVGiftController::shared();
    yes ? gifts->doAgreeRequest(m_row) : gifts->doDeleteRequestAction(m_row);
    QVNewMailLayer::shared()->refreshItemLayer();
}

}  // namespace Tolvane
