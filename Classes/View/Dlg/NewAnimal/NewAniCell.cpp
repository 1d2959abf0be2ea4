/*
 * Draws one row of up to four animals and reports taps by column. The owner fills the places with
 * changeItem, marks one with select and sets the two callbacks, which must be there before a
 * button is tapped. The cell itself keeps no selection.
 */
#include "View/Dlg/NewAnimal/NewAniCell.h"

#include "Action/Actions.h"
#include "Database/Records.h"
#include "Model/QVPet.h"
#include "Scene/ProgressTimer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr float kNormalScale = 2;
constexpr float kSelectedScale = 2.2f;
constexpr float kSelectSeconds = 0.2f;
constexpr float kSelectedNameSize = 25;
constexpr int kNatureIdBase = 90000;

std::string describe(const QVNewAnimal& animal) {
    // The property's id minus the base gives the number in the text key: 90003 leads to
    // "animalNature_3". An animal without a property gets nature 1.
    const int nature = animal.animalProperty ? animal.animalProperty->id - kNatureIdBase : 1;
    return localized("animalNatureDisc", localized(fmt::format("animalNature_{}", nature)),
                     localized(animal.animalRecord->name));
}

}  // namespace

NewAniCell::NewAniCell() : QVCellBase("newAniItem.ccbi") {}

NewAniCell::~NewAniCell() = default;

// The layout's names count from 1, but the callbacks pass the button's tag on as a column, so the
// tags must run from 0 to 3.
void NewAniCell::bind(LayoutBindings& layout) {
    for (int number = 1; Place & place : m_places) {
        layout.member("place", number, place.root);
        layout.member("image", number, place.picture);
        layout.member("details", number, place.details);
        layout.member("nameLabel", number, place.name);
        layout.member("careIcon", number, place.careIcon);
        layout.member("careLabel", number, place.careCount);
        ++number;
    }
    layout.button("onImageClick", this, &NewAniCell::onImageClick);
    layout.button("onSellBtn", this, &NewAniCell::onSellBtnClick);
}

// The bars are added to the care icons, which exist only once the layout is bound.
void NewAniCell::onNodeLoaded(Node*) {
    for (Place& place : m_places) makeCareIcon(place);
}

// The heart fills from the bottom.
void NewAniCell::makeCareIcon(Place& place) {
    place.careBar = ProgressTimer::create(CommUtil::imageToSprite("animalCaress.png"));
    place.careBar->setMidpoint({0, 0});
    place.careBar->setBarChangeRate({0, 1});
    place.careIcon->addChild(place.careBar);
}

void NewAniCell::changeItem(int column, const QVNewAnimal* animal) {
    const Place& place = m_places[column];
    place.root->setVisible(animal != nullptr);
    if (!animal) return;
    const int needed = animal->animalRecord->care_value;
    // A young animal has a picture of its own, with "_1" after the item id.
    showBackground(place.picture, fmt::format("{}{}.png", animal->itemid, animal->isAdult() ? "" : "_1"));
    UIUtil::fitlabelForHeight(place.name, describe(*animal));
    // The division drops the fraction, so 2 of 3 gives 66. The lower bound of 1 avoids a division
    // by zero for a record without a care value.
    const int percent = animal->caress * 100 / std::max(needed, 1);  // in whole percents
    place.careBar->setPercentage(static_cast<float>(percent));
    place.careCount->setString(fmt::format("{}/{}", animal->caress, needed));
}

void NewAniCell::select(int column, bool animated) {
    for (int index = 0; const Place& place : m_places) {
        const bool isSelected = index++ == column;
        const float scale = isSelected ? kSelectedScale : kNormalScale;
        place.details->setVisible(isSelected);
        // A scaling still under way would otherwise work against the new scale.
        place.picture->stopAllActions();
        if (animated) {
            place.picture->runAction(act::scaleTo(kSelectSeconds, scale));
            // A tap that selects shows the name larger, within its box.
            if (isSelected) {
                const std::string name = place.name->getString();
                place.name->setFontSize(kSelectedNameSize);
                UIUtil::fitlabelForHeight(place.name, name);
            }
        } else {
            place.picture->setScale(scale);
        }
    }
}

void NewAniCell::onImageClick(ControlButton* sender) {
    // A finger that moved vertically was scrolling the list, so it counts as no tap.
    if (!sender->hasMovedVertically()) onTapped(sender->getTag());
}

void NewAniCell::onSellBtnClick(ControlButton* sender) {
    if (!sender->hasMovedVertically()) onSell(sender->getTag());
}

}  // namespace Tolvane
