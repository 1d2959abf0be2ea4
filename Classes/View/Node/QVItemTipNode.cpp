/*
 * Fills a small panel of three labels with the name, origin and duration of one item. init()
 * builds the labels, so it must run before setItemId(). That method looks the item up and picks
 * the wording by what the item's map_item_id refers to: nothing, a building or an animal. Each of
 * these paths ends in describe(), which writes the description and the time together.
 */
#include "View/Node/QVItemTipNode.h"

#include "Controller/QVTextureController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "Util/UIUtil.h"
#include "View/Palette.h"

namespace Tolvane {
namespace {

constexpr int kBackgroundTag = 1;
constexpr Size kLabelBox{240, 50};
constexpr float kDescriptionFontSize = 17;

// For an item that nothing on the farm makes.
std::string descriptionKey(int itemId) {
    using namespace ItemId;
    // The first match wins, so an item in several of these lists gets the earliest text.
    if (isAmong(itemId, kSeedStorageMaterials)) return "seedUpgradeTip";
    if (isAmong(itemId, kMaterialStorageMaterials)) return "mateUpgradeTip";
    if (isAmong(itemId, kExpansionMaterials) || itemId == kNothing) return "expendFarmTip";
    // Other items have a text of their own: id 1234 looks up "1234_tip".
    return itemId == kSun ? "Bread_desc" : std::to_string(itemId) + "_tip";
}

}  // namespace

bool QVItemTipNode::init() {
    initBackGround();
    return true;
}

void QVItemTipNode::initBackGround() {
    // The tag lets getTipContentSize() find the background again without a field for it.
    addChild(QVTextureController::shared()->createSpriteTryFromSheet("makeInfoBg.png"), 0, kBackgroundTag);
    m_titleLabel = addLabel(kGameFont, 25, 60);
    m_descriptionLabel = addLabel("CCBackBeatRegular.ttf", kDescriptionFontSize, 0);
    m_timeLabel = addLabel(kGameFont, 20, -60);
}

Label* QVItemTipNode::addLabel(const char* font, float fontSize, float y) {
    Label* label = Label::create({}, font, fontSize, kLabelBox, TextAlignment::Center, VerticalAlignment::Center);
    UIUtil::standardLabelTTF(label, font, kInk);
    label->setPosition(0, y);
    addChild(label);
    return label;
}

void QVItemTipNode::setItemId(int itemId) {
    const QVDatabaseDefault* database = QVDatabaseDefault::shared();
    const QVItemDefault* item = database->itemForKey(itemId);
    m_titleLabel->setString(item ? localized(item->name) : "");
    // With no seconds given, this empties the time label as well as the description.
    describe({});  // the tip is reused
    if (!item) return;

    if (item->map_item_id == 0) {
        describe(localized(descriptionKey(itemId)));
    } else if (const QVBuildingDefault* building = database->buildingForKey(item->map_item_id)) {
        // Buildings are tried before animals. If neither table knows the id, only the title shows.
        setBuildStr(*item, *building);
    } else if (const QVAnimalDefault* animal = database->animalForKey(item->map_item_id)) {
        setAniStr(*animal);
    }
}

// A combination not handled here keeps the blank description that setItemId() has just set.
void QVItemTipNode::setBuildStr(const QVItemDefault& item, const QVBuildingDefault& building) {
    if (item.data_type == "seed") {
        describe(localized("seedTip", getTimeStr(item.grow_second)), item.grow_second);
    } else if (item.data_type == "fruit") {
        describe(localized("fruitTip", localized(building.name)));
    } else if (building.type == ItemType::kWorkshop) {
        describe(localized("workShopTip", localized(building.name)), item.second_to_output);
    }
}

void QVItemTipNode::setAniStr(const QVAnimalDefault& animal) {
    // An animal with a breed is described by a general house title and shows no time.
    if (!animal.breed.empty()) return describe(localized("foodTip", localized("newAniHouseTitle")));
    const QVBuildingDefault* house = QVDatabaseDefault::shared()->buildingForKey(animal.map_item_id);
    // Without a house the animal's own name fills the sentence.
    describe(localized("foodTip", localized(house ? house->name : animal.name)), animal.grow_second);
}

void QVItemTipNode::describe(const std::string& description, int seconds) {
    // The full size is restored before fitting, so a size left over from an earlier text doesn't
    // carry over.
    m_descriptionLabel->setFontSize(kDescriptionFontSize);
    UIUtil::fitlabelForHeight(m_descriptionLabel, description);
    m_timeLabel->setString(getTimeStr(seconds));
}

Size QVItemTipNode::getTipContentSize() const {
    const Node* background = getChildByTag(kBackgroundTag);
    return background ? background->getContentSize() : Size{};
}

// Leftover seconds are dropped and zero parts left out: 5400 gives 1 hour and 30 minutes, 3650
// just 1 hour.
std::string QVItemTipNode::getTimeStr(int seconds) {
    const int hours = seconds / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    std::string text;
    if (hours > 0) text += std::to_string(hours) + localized("timeHour");
    if (minutes > 0) text += std::to_string(minutes) + localized("timeMinute");
    return text;
}

}  // namespace Tolvane
