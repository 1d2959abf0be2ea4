/*
 * Shows the two animals of a planned mating and breeds them once the player agrees. The pair must
 * be set with initData before opening, since onActive draws from it, and confirming passes the
 * same pair to PetManger.
 */
#include "View/Dlg/NewAnimal/QVNewAnimalConfirmLayer.h"

#include "Controller/PetManger.h"
#include "Database/Records.h"
#include "Model/QVPet.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {

QVNewAnimalConfirmLayer::QVNewAnimalConfirmLayer()
    : SharedDialog("QVNewAnimalConfirmLayer.ccbi", "QVNewAnimalConfirmLayer", PopupTag::kNewAnimalConfirm) {}

QVNewAnimalConfirmLayer::~QVNewAnimalConfirmLayer() = default;

void QVNewAnimalConfirmLayer::initData(QVIsoNewAnimal* asking, QVNewAnimal* mate) {
    m_asking = asking;
    m_mate = mate;
}

void QVNewAnimalConfirmLayer::bind(LayoutBindings& layout) {
    layout.member("m_infoTTF", m_info);
    layout.member("leftimg", m_askingPicture);
    layout.member("rightimg", m_matePicture);
    layout.button("onOkClick", this, &QVNewAnimalConfirmLayer::onConfirmButtonClick);
    layout.button("onCancelClick", this, &QVNewAnimalConfirmLayer::onCloseButtonClick);
}

void QVNewAnimalConfirmLayer::onActive() {
    const QVAnimalDefault* asking = m_asking ? m_asking->getAnimalRecord() : nullptr;
    // Without both animals and the asking one's record, the pictures and the text are left
    // untouched.
    if (!asking || !m_mate) return;
    showImage(m_askingPicture, iconOf(asking->id));
    showImage(m_matePicture, iconOf(m_mate->itemid));
    // The text for a friend's farm takes a number, the care_value from the asking animal's record;
    // the other takes none.
    m_info->setString(isOnFriendsFarm() ? localized("friend_mating_msg", asking->care_value)
                                        : localized("newanimal_breedTip"));
}

void QVNewAnimalConfirmLayer::onConfirmButtonClick() {
    // Must precede close, which clears both animals through onClose.
    PetManger::shared()->breed(m_asking, m_mate);
    close();
}

}  // namespace Tolvane
