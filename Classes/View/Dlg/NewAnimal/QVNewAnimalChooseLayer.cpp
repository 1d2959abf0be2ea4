/*
 * Lets the player scroll to a partner for a zoo animal, then starts the mating or asks for
 * confirmation first. The caller passes the animal and its possible mates to setPetData before
 * opening, because onActive sizes the list from them. The list and the OK button both turn a row
 * into an animal through mateAt, so what is drawn and what is chosen follow one numbering. On a
 * friend's farm OK passes the pair on to QVNewAnimalConfirmLayer; elsewhere it breeds at once and
 * closes.
 */
#include "View/Dlg/NewAnimal/QVNewAnimalChooseLayer.h"

#include "Controller/PetManger.h"
#include "Database/Records.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTANewManager.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/NewAnimal/QVNewAnimalConfirmLayer.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/ViewKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr Size kViewSize{275, 300};
constexpr Size kCellSize{270, 150};
constexpr int kRowsInView = 2;
// Three mates make five rows: 0 and 4 are blank, and the mates are rows 1 to 3.
constexpr int kBlankRows = 2;  // one at each end, so that every mate can reach the middle
constexpr int kOkTouchPriority = -222;

bool tutorialPointsAtOk() {
    return QVTAConfig::shared()->getActionState("confirmBtn") == "1";
}

}  // namespace

// A mate and its caresses, or a blank row.
class QVNewAnimalChooseCell : public QVCellBase {
public:
    QVNewAnimalChooseCell() : QVCellBase("NewAnimalChooseCell.ccbi") {}

    void bind(LayoutBindings& layout) override {
        layout.member("testImg", m_picture);
        layout.member("carelessvalue", m_caresses);
    }

    void show(const QVNewAnimal* mate) {
        // Set on every call, in both directions, so that a cell which stood for a blank row shows
        // its layout again when it gets a mate.
        getChildByTag(kLayoutTag)->setVisible(mate != nullptr);
        if (!mate) return;
        showImage(m_picture, iconOf(mate->itemid));
        m_caresses->setString(fmt::format("{}/{}", mate->caress, mate->animalRecord->care_value));
    }

private:
    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_caresses;
};

QVNewAnimalChooseLayer::QVNewAnimalChooseLayer()
    : SharedDialog("NewAnimalChooseDlg.ccbi", "QVNewAnimalChooseLayer", PopupTag::kNewAnimalChoose) {}

QVNewAnimalChooseLayer::~QVNewAnimalChooseLayer() = default;

void QVNewAnimalChooseLayer::setPetData(QVIsoNewAnimal* asking, const std::vector<RefPtr<QVNewAnimal>>& mates) {
    m_asking = asking;
    m_mates = mates;
}

int QVNewAnimalChooseLayer::getSelectIndex() const {
    // A page is one cell high, so the current page is also the number of a row.
    return m_list->getTableView()->getCurrentPage();
}

void QVNewAnimalChooseLayer::bind(LayoutBindings& layout) {
    layout.member("a_itemLayer", m_listHolder);
    layout.member("okBtn", m_okButton);
    layout.member("localImg", m_picture);
    layout.member("localName", m_name);
    layout.button("onConfirmButtonClick", this, &QVNewAnimalChooseLayer::onConfirmButtonClick);
    layout.button("onCloseBtnClick", this, &QVNewAnimalChooseLayer::onCloseButtonClick);
}

void QVNewAnimalChooseLayer::initialize() {
    m_okButton->setTouchPriority(kOkTouchPriority);
    m_list = QVTableViewExt<QVNewAnimalChooseCell>::create(m_listHolder);
    m_list->setSupplier([this](QVNewAnimalChooseCell& cell, int row) { cell.show(mateAt(row)); });
}

void QVNewAnimalChooseLayer::onActive() {
    const int rows = static_cast<int>(m_mates.size()) + kBlankRows;
    m_list->setProperty(rows, ScrollDirection::Vertical, kViewSize, kCellSize,
                        TableViewContainer::Paging{kCellSize.height, kRowsInView, rows});
    if (const QVAnimalDefault* animal = m_asking ? m_asking->getAnimalRecord() : nullptr) {
        showImage(m_picture, iconOf(animal->id));
        m_name->setString(localized(animal->name));
    }
    // The dialog object is shared between shows, so a twinkle left from an earlier one is ended
    // and its scale undone before this show decides whether it needs its own.
    m_okButton->stopAllActions();
    m_okButton->setScale(1);
    if (gameSession()->useGuide1 && tutorialPointsAtOk()) CommUtil::twinkSprite(m_okButton, 0.5f, 1.2f);
}

void QVNewAnimalChooseLayer::onClose() {
    m_asking = nullptr;
    m_mates.clear();
}

// Null for the blank rows and for anything out of range. Row 1 is m_mates[0], and with no mates
// both rows are blank, so OK merely closes.
QVNewAnimal* QVNewAnimalChooseLayer::mateAt(int row) const {
    return row >= 1 && row <= std::ssize(m_mates) ? m_mates[row - 1].get() : nullptr;
}

void QVNewAnimalChooseLayer::onConfirmButtonClick() {
    QVNewAnimal* mate = mateAt(getSelectIndex());
    if (!mate) return close();
    if (isOnFriendsFarm()) {
        QVNewAnimalConfirmLayer::shared()->initData(m_asking, mate);
        return QVNewAnimalConfirmLayer::shared()->open();
    }
    // Breeding comes before close, because onClose drops the animal and the list that mate points
    // into.
    PetManger::shared()->breed(m_asking, mate);
    close();
    if (tutorialPointsAtOk()) QVTANewManager::showNpcTip("hide");
}

}  // namespace Tolvane
