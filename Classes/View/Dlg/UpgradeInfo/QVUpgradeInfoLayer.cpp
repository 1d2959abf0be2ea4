/*
 * Shows a workshop's stars, stages and materials, and carries out the upgrade to its next star.
 * show stores the workshop's model and opens the dialog, and onActive then draws everything from
 * that model. The level in the model decides which stages count as reached and which material list
 * applies, so materials() answers differently once the level has been raised. A click upgrades at
 * once if all materials are held, and otherwise goes through a confirmation; both ways end in
 * upgradeStar, which pays, uses up the materials, raises the level and tells the server.
 */
#include "View/Dlg/UpgradeInfo/QVUpgradeInfoLayer.h"

#include <algorithm>
#include <cmath>

#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Iso/QVIsoEntity.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr char kFeedMill[] = "FeedMill";
constexpr int kTopStagePercent = 15;
// showStages finds the picture of an earlier show by this tag and removes it.
constexpr int kWorkshopTag = 1;  // on a stage's picture
constexpr Point kStarsBesideButton{783, 426};
constexpr Point kStarsAlone{600, 426};

}  // namespace

// Level 2 gives two full stars and an empty one. Level 0 leaves all of them empty, and a level
// above kStages simply fills them all.
void QVUpgradeInfoLayer::showStars(const Stars& stars, int level) {
    for (int index = 0; index < kStages; ++index) {
        showImage(stars[index], index < level ? "upgradeStar_full.png" : "upgradeStar_empty.png");
    }
}

QVUpgradeInfoLayer::QVUpgradeInfoLayer()
    : SharedDialog("workshopUpgradeDlg.ccbi", "QVUpgradeInfoLayer", PopupTag::kUpgradeInfo) {}

QVUpgradeInfoLayer::~QVUpgradeInfoLayer() = default;

void QVUpgradeInfoLayer::bind(LayoutBindings& layout) {
    layout.member("title", m_title);
    layout.member("info", m_info);
    layout.member("generic_tf1", m_buttonTitle);
    layout.member("generic_tf2", m_priceLabel);
    layout.member("cash", m_priceIcon);
    layout.member("wokshopImage", m_picture);
    layout.member("levelstarLayer", m_starLayer);
    layout.member("upgradeBtnLayer", m_buttonLayer);
    layout.member("upgradeLayer", m_materialLayer);
    layout.members("levelstar", m_stars);
    layout.members("img", m_materialPictures);
    layout.members("num", m_materialCounts);
    // The layout counts its stages from 1, so index 0 binds "stage1btn" and "stage1sp".
    for (int index = 0; index < kStages; ++index) {
        const std::string stage = "stage" + std::to_string(index + 1);
        layout.member(stage + "btn", m_stagePanels[index]);
        layout.member(stage + "sp", m_stagePictures[index]);
    }
    layout.button("onUpgradeClick", this, &QVUpgradeInfoLayer::onUpgradeClick);
    layout.button("onStagePanelDown", this, &QVUpgradeInfoLayer::onStagePanelDown);
    layout.button("onCloseBtnClick", this, &QVUpgradeInfoLayer::onCloseButtonClick);
}

void QVUpgradeInfoLayer::show(QVIsoEntity* workshop) {
    // The rest of the dialog reads the building record without checking it, so a workshop that has
    // none never opens it.
    if (!workshop || !workshop->getBuildingRecord()) return;
    m_workshop = workshop->getModel();
    open();
}

// Runs for a fully upgraded workshop too: the button and material layers are then hidden, and the
// stars move to the place they take when alone.
void QVUpgradeInfoLayer::onActive() {
    m_title->setString(localized(m_workshop->buildingRecord->name));
    m_buttonLayer->setVisible(!isAllMaster());
    m_materialLayer->setVisible(!isAllMaster());
    m_info->setString(localized(isAllMaster() ? "allmaster" : "need_resource"));
    m_starLayer->setPosition(isAllMaster() ? kStarsAlone : kStarsBesideButton);
    showImage(m_picture, iconOf(m_workshop->itemid));
    showStars(m_stars, m_workshop->lv);
    showStages();
    updateUpgradeLayer();
}

// The stages

bool QVUpgradeInfoLayer::isAllMaster() const {
    return m_workshop->lv >= kStages;
}

int QVUpgradeInfoLayer::getCurHourTotal() const {
    // The level serves as the index of the stage being worked on, so a workshop with one star
    // reads entry 1. With all stars there is no further stage, and the list is not read.
    return isAllMaster() ? 0 : m_workshop->buildingRecord->levelup_time.intValue(m_workshop->lv);
}

// Rounds the hours left up to whole ones and multiplies them by a rate. With 10 hours in total and
// two and a half worked, 7.5 become 8, which makes 16 for a feed mill or smelter and 48 for other
// workshops. Dividing by a double keeps the part of an hour that the rounding needs.
int QVUpgradeInfoLayer::calculateNeedPoint() const {
    const std::string& name = m_workshop->buildingRecord->name;
    const int hoursLeft =
        static_cast<int>(std::ceil(getCurHourTotal() - m_workshop->use_time / double{kSecondsPerHour}));
    return hoursLeft * (name == kFeedMill || name == "Smelter" ? 2 : 6);
}

// Stages count from 1 here, and any other number gives an empty text. The workshop's name and the
// percentage are passed along for all three texts.
std::string QVUpgradeInfoLayer::getStageInfo(int stage) const {
    constexpr const char* kKeys[kStages] = {"level1", "level2", "level3"};
    if (stage < 1 || stage > kStages) return {};
    return localized(kKeys[stage - 1], localized(m_workshop->buildingRecord->name), kTopStagePercent);
}

// Every star speeds up a feed mill, but only the last one any other workshop; those stages show the building.
void QVUpgradeInfoLayer::showStages() {
    const bool isFeedMill = m_workshop->buildingRecord->name == kFeedMill;
    showImage(m_stagePictures[0], isFeedMill ? "upgradeStage1_feed.png" : "upgradeStage1.png");
    showImage(m_stagePictures[1], isFeedMill ? "upgradeStage2_feed.png" : "upgradeStage2.png");
    for (int index = 0; index < kStages; ++index) {
        Sprite& stage = *m_stagePictures[index];
        const bool isReached = index < m_workshop->lv;
        isReached ? CommUtil::enableSprite(&stage) : CommUtil::disableSprite(&stage);
        // This comes before the `continue`, because a stage that showed one workshop's picture may
        // need none for the next workshop.
        stage.removeChildByTag(kWorkshopTag);
        if (!isFeedMill && index < kStages - 1) continue;
        Node* workshop = BoardUtil::picture(iconOf(m_workshop->itemid), !isReached);
        BoardUtil::put(stage, workshop, {220, 75}, 0, kWorkshopTag)->setScale(0.6f);
    }
}

// The bubble stays only while the panel is held: lifting the finger on it or dragging off it takes
// the bubble away. onClose removes it as well, in case the dialog closes in between.
void QVUpgradeInfoLayer::initPanelBtns() {
    for (ControlButton* panel : m_stagePanels) {
        panel->addHandler(this, &QVUpgradeInfoLayer::removeBubble,
                          ControlEvent::TouchUpInside | ControlEvent::DragOutside);
    }
}

// Hangs the bubble in the cursor layer, with its bottom centre on the middle of the panel's upper
// edge. The panel's tag is taken as the stage number.
void QVUpgradeInfoLayer::onStagePanelDown(Node* panel) {
    Node* bubble = BoardUtil::picture("makeInfoBg.png");
    const Size size = bubble->getContentSize();
    Label* label =
        Label::create("", "CCBackBeatRegular.ttf", 22, {200, 160}, TextAlignment::Center, VerticalAlignment::Center);
    UIUtil::fitlabelForHeight(label, getStageInfo(panel->getTag()));
    label->setAnchorPoint({0.5f, 1});
    label->setColor(colors::kBlack);
    // The label is anchored at its top, so the text starts a twelfth of the height below the
    // bubble's upper edge: at 220 in a bubble 240 high.
    BoardUtil::put(*bubble, label, {size.width / 2, size.height * 11 / 12});

    const Rect box = panel->worldBoundingBox();
    // The bubble is not a child of the dialog, so the popup's scale has to be set on it directly.
    bubble->setScale(QVPopupManager::shared()->getPopupScale());
    bubble->setAnchorPoint({0.5f, 0});
    bubble->setPosition(box.center().x, box.maxY());
    UIUtil::addChildToLayer(ContainerTag::kCursorLayer, bubble, ContainerTag::kCursor);
}

void QVUpgradeInfoLayer::removeBubble() {
    UIUtil::removeChildFromLayer(ContainerTag::kCursorLayer, ContainerTag::kCursor);
}

// The materials

std::vector<ItemAmount> QVUpgradeInfoLayer::materials() const {
    const QVBuildingDefault& record = *m_workshop->buildingRecord;
    // Level 0 needs the first list and level 1 the second; from level 2 on it is the third, even
    // when no star is left to gain.
    const AttributeList& list = m_workshop->lv <= 0   ? record.levelup1
                                : m_workshop->lv == 1 ? record.levelup2
                                                      : record.levelup3;
    std::vector<ItemAmount> needed;
    for (const auto [id, count] : list.pairs()) needed.push_back({id, count});
    // The layout has kMaterials slots, and changeUpgradeItem indexes them without a check.
    if (needed.size() > kMaterials) needed.resize(kMaterials);
    return needed;
}

// Compares with the stock anew on each call. An empty list counts as held.
bool QVUpgradeInfoLayer::holdsAllMaterials() const {
    return std::ranges::all_of(materials(), [](ItemAmount needed) { return missingOf(needed) == 0; });
}

void QVUpgradeInfoLayer::updateUpgradeLayer() {
    int slot = 0;
    for (const ItemAmount needed : materials()) changeUpgradeItem(slot++, needed);
    showImage(m_priceIcon, holdsAllMaterials() ? "img_ok.png" : iconOf(ItemId::kCash));
    m_buttonTitle->setString(localized(holdsAllMaterials() ? "Upgrade" : "upgradenow"));
    m_priceLabel->setString(std::to_string(priceOfMissing(materials())));
}

// Writes the held and the needed amount, such as "2/5", in red as long as something is missing.
void QVUpgradeInfoLayer::changeUpgradeItem(int slot, ItemAmount needed) {
    showImage(m_materialPictures[slot], iconOf(needed.id));
    m_materialCounts[slot]->setString(std::to_string(heldOf(needed)) + "/" + std::to_string(needed.count));
    m_materialCounts[slot]->setColor(missingOf(needed) == 0 ? colors::kWhite : colors::kRed);
}

void QVUpgradeInfoLayer::onUpgradeClick() {
    if (holdsAllMaterials()) {
        upgradeStar();
        return close();
    }
    QVConfirmLayer::ask({.info = localized("upgradeconfirm"),
                         .okText = localized("marketPopupConfirm"),
                         .cancelText = localized("cancel"),
                         .onOk = Callback::create(this, &QVUpgradeInfoLayer::upgradeStar)});
}

void QVUpgradeInfoLayer::upgradeStar() {
    // Worked out again here, since the stock may have changed while the confirmation was open.
    const int cash = priceOfMissing(materials());
    // If the payment does not go through, no material is used, no level rises and nothing is sent.
    if (!payCashOrRecharge(cash)) return;

    Array* used = Array::create();
    for (const ItemAmount needed : materials()) {
        Dictionary* entry = Dictionary::create();
        entry->setInt("id", needed.id);
        // Only what the player really gives: if 5 are needed and 2 are missing, 3 are reported and
        // cash covers the rest. It must be counted before useUp changes the stock.
        entry->setInt("count", needed.count - missingOf(needed));
        used->add(entry);
    }
    // Must come before the level is raised, after which materials() would answer the next stage's
    // list.
    useUp(materials());

    ++m_workshop->lv;
    // Workshops of these kinds rise together with all others of the same item id. The one upgraded
    // here is skipped by its dataid, or it would gain two stars.
    if (ItemId::isAmong(m_workshop->itemid, ItemId::kSharedStarWorkshops)) {
        for (QVEntity* twin : activePlayer()->getBuildingByItemId(std::to_string(m_workshop->itemid))) {
            if (twin->dataid != m_workshop->dataid) ++twin->lv;
        }
    }
    QVNetCommand::create("building/WorkshopLevelUpMaterial")
        ->add("itemArr", used)
        ->add("points", cash)
        ->add("itemid", m_workshop->itemid)
        ->send();
}

}  // namespace Tolvane
