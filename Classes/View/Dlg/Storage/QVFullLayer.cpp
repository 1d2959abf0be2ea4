/*
 * Tells the player that the seed or material storage is full and, where possible, leads on to its
 * upgrade page. show picks the storage, and configTFtext then fills in the picture, text and
 * button from it, both on opening and when the dialog is already current.
 */
#include "View/Dlg/Storage/QVFullLayer.h"

#include "Controller/CursorController.h"
#include "Controller/QVGameController.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Storage/StorageKind.h"
#include "View/Dlg/Storage/StorageLayer.h"

namespace Tolvane {

// Starting with the seeds keeps m_storage from being null before the first show.
QVFullLayer::QVFullLayer()
    : SharedDialog("full.ccbi", "QVFullLayer", PopupTag::kStorageFull), m_storage(&StorageKind::seeds()) {}

void QVFullLayer::show(std::string_view kind) {
    CursorController::shared()->removeCursor();
    // Set before open, which leads to configTFtext. Any name other than that of the seeds selects
    // the materials.
    m_storage = kind == StorageKind::seeds().name ? &StorageKind::seeds() : &StorageKind::materials();
    open();
}

void QVFullLayer::bind(LayoutBindings& layout) {
    layout.member("imgIcon", m_picture);
    layout.member("fullTF", m_message);
    layout.member("okBtn", m_upgradeButton);
    layout.member("generic_tf", m_upgradeLabel);
    layout.button("onOKClick", this, &QVFullLayer::onOKClick);
    layout.button("onCloseBtnClick", this, &QVFullLayer::onCloseButtonClick);
}

void QVFullLayer::configTFtext() {
    const bool isMaxed = m_storage->capacity() >= StorageKind::kMaxCapacity;
    // At a friend's home the upgrade is withheld, but the text still depends on the capacity
    // alone.
    const bool offersUpgrade = !isMaxed && !QVGameController::shared()->isVisitFriendHome();
    showImage(m_picture, m_storage->picture());
    m_message->setString(localized(m_storage->textKey(isMaxed ? "StorageMaxInfo" : "StorageFullInfo")));
    m_upgradeButton->setVisible(offersUpgrade);
    m_upgradeLabel->setVisible(offersUpgrade);
}

void QVFullLayer::onOKClick() {
    close();
    StorageLayer::openUpgradePage(m_storage->buildingId);
}

}  // namespace Tolvane
