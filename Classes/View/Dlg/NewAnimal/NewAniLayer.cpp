/*
 * Runs the zoo house's dialog, which switches between the list of animals and the panel for
 * raising the house's level. setBuilding must come before open, because it takes the capacity and
 * the upgrade's materials from the house. The list is a sorted snapshot of the pets on the map,
 * and the selection is an index into it. Each material can be bought alone through MissingGoods,
 * or the upgrade button charges for all that is lacking at once.
 */
#include "View/Dlg/NewAnimal/NewAniLayer.h"

#include <algorithm>
#include <tuple>

#include "Controller/PetManger.h"
#include "Controller/QVAudioEngine.h"
#include "Database/Records.h"
#include "Model/NumberList.h"
#include "Model/QVPet.h"
#include "Model/QVPetBuilding.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Dlg/NewAnimal/NewAniCell.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr std::string_view kBreeds[] = {"pig", "rabbit", "alpaca", "horse"};
constexpr int kColumns = NewAniCell::kColumns;
constexpr Size kViewSize{840, 400};
constexpr Size kRowSize{840, 200};

}  // namespace

NewAniLayer::NewAniLayer() : SharedDialog("newAniDlg.ccbi", "NewAniLayer", PopupTag::kNewAnimal) {}

NewAniLayer::~NewAniLayer() = default;

void NewAniLayer::setBuilding(QVIsoNewAnimalHouse* house) {
    m_house = house;
    const int level = house->getHouseModel()->houseLevel;
    m_capacity = house->getHouseModel()->getCapacity();
    m_materials.clear();
    // The amount of each material grows with the level: a house at level 2 needs 3 pieces of each.
    for (const int itemId : NumberList::parse(PetManger::shared()->getLevelupMaterial(level)))
        m_materials.push_back({itemId, level + 1});
}

void NewAniLayer::openForHouseOnMap() {
    QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    if (!house) return;
    shared()->setBuilding(house);
    shared()->open();
}

// Groups the animals in the order of kBreeds; a breed not named there is left out. Within a breed
// adults come first, then those with more care, then those with the higher item id, so an adult
// with care 2 stands before a young one with care 9. Equal animals keep their order from the map.
std::vector<RefPtr<QVNewAnimal>> NewAniLayer::getNewAniArray() {
    const auto rank = [](const QVNewAnimal* animal) {
        return std::tuple(animal->isAdult(), animal->caress, animal->itemid);
    };
    std::vector<RefPtr<QVNewAnimal>> animals;
    for (const std::string_view breed : kBreeds) {
        // An index and not an iterator, since the vector may move its contents as it grows.
        const auto first = std::ssize(animals);
        for (const QVIsoNewAnimal* view : PetManger::shared()->getMyPetArray()) {
            if (view->getAnimalRecord()->breed == breed) animals.emplace_back(view->getNewAnimal());
        }
        std::ranges::stable_sort(animals.begin() + first, animals.end(), std::greater{}, rank);
    }
    return animals;
}

void NewAniLayer::bind(LayoutBindings& layout) {
    layout.member("m_progressInfo", m_heading);
    layout.member("storagebtn", m_switchButton);
    layout.member("itemLayer", m_listHolder);
    layout.member("upgradeLayer", m_upgradePanel);
    layout.member("buyAllSpr", m_totalSign);
    layout.member("pointAllTxt", m_total);
    for (int number = 1; MaterialCell & cell : m_materialCells) {
        layout.member("material", number, cell.root);
        layout.member("img", number, cell.icon);
        layout.member("numTxt", number, cell.count);
        layout.member("img_ok", number, cell.tick);
        layout.member("buyBtn", number, cell.buyButton);
        layout.member("pointTxt", number, cell.price);
        // The layout counts the materials from 1, m_materials from 0.
        layout.button("onBuyBtn", number, this, [this, number] { onBuyBtn(number - 1); });
        ++number;
    }
    layout.button("onCloseBtnClick", this, &NewAniLayer::onCloseButtonClick);
    layout.button("onStoragebtn", this, &NewAniLayer::onStoragebtn);
    layout.button("onUpgradeBtn", this, &NewAniLayer::onUpgradeBtn);
    layout.button("onBookBtnClick", this, &NewAniLayer::onBookBtnClick);
}

void NewAniLayer::initialize() {
    m_switchButton->setTouchPriority(-1);
    m_list = QVTableViewExt<NewAniCell>::create(m_listHolder);
    m_list->setSupplier([this](NewAniCell& cell, int row) { fillRow(cell, row); });
}

void NewAniLayer::onActive() {
    updateLayer();
    updateItemList();
}

// Without materials there is nothing to upgrade with, so the switch button is hidden. m_view is
// kept between calls, so this must run after each change of it.
void NewAniLayer::updateLayer() {
    const bool showsUpgrade = m_view == View::Upgrade;
    m_listHolder->setVisible(!showsUpgrade);
    m_upgradePanel->setVisible(showsUpgrade);
    m_switchButton->setVisible(!m_materials.empty());
    m_switchButton->setTitle(localized(showsUpgrade ? "back" : "levelUp"));
    if (showsUpgrade) updateUpgradeLayer();
}

void NewAniLayer::onStoragebtn() {
    setCurrentLayerType(m_view == View::Upgrade ? View::List : View::Upgrade);
    updateLayer();
}

void NewAniLayer::onBookBtnClick() {
    QVAnimalBookLayer::shared()->setCanOpenAniDlg(true);
    QVAnimalBookLayer::shared()->open();
}

int NewAniLayer::rowCount() const {
    // Rounds up: 9 animals give (9 + 3) / 4 = 3 rows, 8 give 2 and none give 0.
    return (static_cast<int>(m_animals.size()) + kColumns - 1) / kColumns;
}

void NewAniLayer::updateItemList() {
    m_animals = getNewAniArray();
    // The selection stays from one show to the next, as long as an animal stands in its place.
    if (m_selected >= std::ssize(m_animals)) m_selected = kNoSelection;
    m_heading->setString(fmt::format("{}:{}/{}", localized("newAniHouseTitle"), m_animals.size(), m_capacity));
    m_list->setProperty(rowCount(), ScrollDirection::Vertical, kViewSize, kRowSize);
}

// Places past the last animal get null, which hides them. The callbacks are set on each fill,
// because they carry the row's first index.
void NewAniLayer::fillRow(NewAniCell& cell, int row) {
    const int first = row * kColumns;
    for (int column = 0; column < kColumns; ++column)
        cell.changeItem(column, first + column < std::ssize(m_animals) ? m_animals[first + column].get() : nullptr);
    // The index is turned into a column of this row: with animal 6 selected, row 1 gets column 2,
    // and row 0 gets 6, which lies outside it and selects none.
    cell.select(m_selected - first, false);
    cell.onTapped = [this, first](int column) { toggleSelection(first + column); };
    cell.onSell = [this, first](int column) { sellAni(first + column); };
}

// A second tap on the selected animal clears the selection. All rows are told, as the animal that
// loses the selection may be in another row; a row without a cell is passed over.
void NewAniLayer::toggleSelection(int index) {
    m_selected = index == m_selected ? kNoSelection : index;
    for (int row = 0; row < rowCount(); ++row) {
        if (NewAniCell* cell = m_list->getCell(row)) cell->select(m_selected - row * kColumns, true);
    }
}

// Finds the animal's view on the map by comparing pointers and opens the panel there. While the
// animal runs to play or mates, the tap does nothing.
void NewAniLayer::sellAni(int index) {
    for (QVIsoNewAnimal* view : PetManger::shared()->getMyPetArray()) {
        const bool isBusy = view->getPetState() == QVIsoPet::RUNTOPLAY || view->getPetState() == QVIsoPet::MATEING;
        if (view->getNewAnimal() == m_animals[index].get() && !isBusy) return view->showSellPanel();
    }
}

// Cells beyond the number of materials are hidden. The total adds up what is lacking, so it is 0,
// and its sign hidden, once the package holds enough.
void NewAniLayer::updateUpgradeLayer() {
    for (std::size_t index = 0; index < m_materialCells.size(); ++index) {
        m_materialCells[index].root->setVisible(index < m_materials.size());
        if (index < m_materials.size()) changeUpgradeItem(m_materialCells[index], m_materials[index]);
    }
    const int price = priceOfMissing(m_materials);
    m_total->setString(std::to_string(price));
    m_totalSign->setVisible(price > 0);
}

void NewAniLayer::changeUpgradeItem(const MaterialCell& cell, ItemAmount need) {
    const bool lacks = missingOf(need) > 0;
    showImage(cell.icon, iconOf(need.id));
    cell.count->setString(fmt::format("{}/{}", heldOf(need), need.count));
    cell.count->setColor(lacks ? colors::kRed : colors::kWhite);
    cell.price->setString(std::to_string(priceOfMissing(need)));
    cell.buyButton->setVisible(lacks);
    cell.tick->setVisible(!lacks);
}

void NewAniLayer::onBuyBtn(int index) {
    buyMissing(m_materials[index]);
    // Redraws the whole panel, as a purchase changes the total as well as its own cell.
    updateUpgradeLayer();
}

void NewAniLayer::onUpgradeBtn() {
    QVNewAnimalHouse* record = m_house ? m_house->getHouseModel() : nullptr;
    if (!record) return close();  // the farm was reloaded behind the dialog
    // Must be computed before useUp, which empties the package and would make everything seem to
    // be lacking.
    const int price = priceOfMissing(m_materials);
    if (!payCashOrRecharge(price)) return;
    QVAudioEngine::shared()->playEffect("StorageLevelUp");
    // The pieces paid for in cash never enter the package: with 3 of 4 held, the price covers one,
    // and useUp then takes the three that are there.
    useUp(m_materials);
    close();
    QVNetCommand::create(Command::kZoo)
        ->add("action", "levelUp")
        ->add("dataid", record->dataid)
        ->add("points", price)
        ->onSuccess(this, &NewAniLayer::upgradeSuccess)
        ->send();

    // The look is read before the level rises, so that the skin is rebuilt only when the new level
    // has a different one. The level rises here without waiting for the answer, which only brings
    // the message.
    const int oldLook = m_house->getNewAniHouseLevel();
    ++record->houseLevel;
    if (m_house->getNewAniHouseLevel() != oldLook) m_house->initSkin();
}

void NewAniLayer::upgradeSuccess() {
    QVShowScrollingText::showKey("newAniHouseLevelup");
}

}  // namespace Tolvane
