/*
 * Runs the timer bar of a map object: it turns the remaining time into a clock, a fill and a cash
 * price, and ends the wait when the speed button is used. onActive() finds the record type and,
 * except for a zoo house, fills the bar and joins the game tick queue. Ticks and clicks both read
 * the times afresh through _getBarInfo(), so a click does not rely on the price in the label.
 * close() leaves the queue and undoes the object's highlight and the button's animation.
 */
#include "View/Dlg/ClickTips/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Text/Label.h"
#include "Tutorial/QVTACommon.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr char kName[] = "ProgressBar";  // in the tick queue and on the tutorials' board
constexpr char kSpeedButtonState[] = "SpeedBtn";
constexpr int kClockSlack = 5;  // seconds by which a corrected clock may put the start into the future
constexpr Point kCaptionsAboveCell{0, 140};
constexpr float kCaptionsPlateMargin = 24;  // points, both sides together

const QVAnimalDefault* zooAnimalRecord(QVIsoEntity* entity) {
    const auto* view = dynamic_cast<QVIsoNewAnimal*>(entity);
    return view && view->getNewAnimal() ? view->getNewAnimal()->animalRecord : nullptr;
}

// The cash that ends a whole wait.
int fullPriceOf(const QVDBBaseDefault* record) {
    if (const auto* item = dynamic_cast<const QVItemDefault*>(record)) return item->speed_cash;
    if (const auto* animal = dynamic_cast<const QVAnimalDefault*>(record)) return animal->speed_cash;
    const auto* building = dynamic_cast<const QVBuildingDefault*>(record);
    return building ? building->speed_cash : 0;
}

}  // namespace

ProgressBar* ProgressBar::show(QVIsoEntity* entity, int itemId) {
    ProgressBar* bar = make<ProgressBar>(entity, itemId);
    QVPopupManager::shared()->showPopup(bar);
    return bar;
}

ProgressBar::ProgressBar(QVIsoEntity* entity, int itemId)
    : GameUIFactory("plantProgressBar.ccbi", kName, PopupTag::kTimerBar), m_entity(entity), m_itemId(itemId) {
    setModal(false);
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::bind(LayoutBindings& layout) {
    layout.member("progressTitleTTF", m_titleLabel);
    layout.member("progressTTF", m_timeLabel);
    layout.member("captions", m_captions);
    layout.member("captionsPlate", m_captionsPlate);
    layout.member("speedCash", m_priceLabel);
    layout.member("speedBgBtn", m_speedButton);
    layout.member("speedBtnNode", m_speedBtnNode);
    layout.member("speedSpr", m_speedIcon);
    layout.member("progressbar", m_fill);
    layout.member("progressbarBG", m_track);
    layout.member("progressBarMask", m_mask);
    layout.button("speedUp", this, &ProgressBar::speedUpClick);
}

void ProgressBar::initialize() {
    m_speedIcon->setScale(0.4f);
}

void ProgressBar::attachTo(Node* board) {
    // Set before the popup is shown, because onActive() reads it to skip placing the bar at the
    // object.
    m_isAttached = true;
    setParentContainer(board);
    showPopup();
    m_speedButton->setEnabled(false);
}

void ProgressBar::onActive() {
    if (!m_entity || !m_entity->getModel()) return close();
    const QVDBBaseDefault* record = zooAnimalRecord(m_entity);
    if (!record) record = QVDatabaseDefault::shared()->buildingForKey(m_itemId);
    m_typeText = record ? record->type : "";

    if (!isZooHouse()) {
        _populateBarInfo();
        QVGameController::shared()->addGameTickQueue(kName, this);
    }
    if (!m_isAttached) {
        placeAtEntity();
        updatePosition();
    }
}

void ProgressBar::close() {
    // Keeps the bar alive to the end of this method, even if leaving the tick queue or the popup
    // gives up the last other reference.
    const RefPtr<ProgressBar> self(this);
    if (m_speedBtnNode) {
        // Stopping the twinkle can leave the button at an in-between size, so the scale is put
        // back. Clearing m_tutorialState below lets the same state blink again.
        m_speedBtnNode->stopAllActions();
        m_speedBtnNode->setScale(1);
    }
    m_tutorialState.clear();
    removeGameTick();
    if (m_entity) m_entity->setIsHighLight(false);
    GameUIFactory::close();
}

void ProgressBar::removeGameTick() {
    QVGameController::shared()->removeGameTickQueue(kName);
}

bool ProgressBar::isZooHouse() const {
    return m_typeText == ItemType::kZoo;
}

// The clock

ProgressBar::BarInfo ProgressBar::_getBarInfo() const {
    // The entity and its model are dereferenced without a test, so callers have to check both
    // first.
    BarInfo info{m_entity->getLeftTime(), m_entity->getTotalTime(), {}, 0};
    const QVEntity& model = *m_entity->getModel();
    if (m_typeText == ItemType::kWorkshop && model.getBuildState() == QVEntity::BuildingState::Constructing) {
        info.total = model.buildingRecord->build_time;
        // Construction counts from the placing: a workshop placed at 1000 with a build time of 600
        // has 400 seconds left at 1200.
        info.left = model.place_time + info.total - CommUtil::getCurrentTime();
    }

    const QVDBBaseDefault* subject = zooAnimalRecord(m_entity);
    if (!subject) subject = m_entity->getCurProduct();
    const std::vector<std::string> tips = m_entity->getStatusTips();
    info.titleKey = !tips.empty() ? tips.front() : subject ? subject->name : "";

    // A start slightly in the future makes left exceed total. With a price of 10, a total of 600
    // and 603 left, the slack lowers the charged time to 598 and the cost rounds up to 10; 603
    // would give 11, more than the full price.
    const double charged = info.left > info.total ? info.left - kClockSlack : info.left;
    if (info.total > 0) info.cost = static_cast<int>(std::ceil(fullPriceOf(subject) * charged / info.total));
    return info;
}

bool ProgressBar::isFree(const BarInfo& info) const {
    // Zoo animals are excepted, so their last seconds still have a price.
    return info.left <= kFreeSeconds && !zooAnimalRecord(m_entity);
}

void ProgressBar::_populateBarInfo() {
    const BarInfo info = _getBarInfo();
    setProgressBarTTF(CommUtil::getClockTimeString(info.left), info.left, info.total);
    m_priceLabel->setString(std::to_string(isFree(info) ? 0 : info.cost));
    setProgressTitleTTF(localized(info.titleKey));
}

void ProgressBar::onGameTick() {
    if (!m_entity || !m_entity->getModel()) return;
    // Skips the whole update for a pasture, including the test for the end, while ClickTips
    // reports no visible speed button.
    if (m_typeText == ItemType::kPasture && !ClickTips::shared()->isSpeedBtnVisible()) return;
    // At the end a bar of its own closes, while an attached one stops ticking and stays on its
    // board.
    if (_getBarInfo().left < 1) return m_isAttached ? removeGameTick() : close();
    _populateBarInfo();
    blinkForTutorial();
}

void ProgressBar::blinkForTutorial() {
    const std::string state = QVTAConfig::shared()->getActionState(kName);
    // m_tutorialState holds the state that has already blinked; without it each tick would start
    // another twinkle.
    if (!m_speedBtnNode->isVisible() || state != kSpeedButtonState || state == m_tutorialState) return;
    CommUtil::twinkSprite(m_speedBtnNode, 0.5f, 1.2f);
    m_tutorialState = state;
}

void ProgressBar::speedUpClick() {
    if (!m_entity || !m_entity->getModel()) return close();
    const BarInfo info = _getBarInfo();
    // A cost of 0, as when the wait has run out or the record has no price, ends here with a
    // logged event, and speedUpProducing() is not called.
    if (info.cost <= 0) {
        QVDevice::onUMEvent("badspeedUp", info.titleKey + std::to_string(info.cost));
        return close();
    }
    // The free limit skips the cash check: at a full price of 10 with 50 of 600 seconds left, the
    // cost rounds up to 1, yet canAfford() is not asked.
    if (!isFree(info) && !BoardUtil::canAfford(info.cost)) return;
    m_entity->speedUpProducing(info.cost);
    if (!staysAfterSpeedUp()) close();
}

bool ProgressBar::staysAfterSpeedUp() const {
    return isZooHouse() || ClickTips::shared()->getHasTipsShow() ||
           (gameSession()->useGuide1 && QVTAConfig::shared()->getActionState("ClickTips") == kSpeedButtonState);
}

// Looks

void ProgressBar::setProgressTitleTTF(const std::string& text) {
    m_titleLabel->setString(text);
    fitCaptionsPlate();
}

void ProgressBar::setProgressBarTTF(const std::string& time, int left, int total) {
    m_timeLabel->setString(time);
    fitCaptionsPlate();
    // The fill grows as the time runs out: 150 of 600 seconds left gives 0.75. The clamp turns a
    // left above the total into an empty bar, and the test keeps a total of 0 out of the division.
    m_fill->setScaleX(total > 0 ? std::clamp(1 - static_cast<float>(left) / static_cast<float>(total), 0.0f, 1.0f) : 0);
}

void ProgressBar::setProgressBarNodeVisible(bool visible) {
    for (Node* part : {m_fill.get(), m_track.get(), m_mask.get()}) part->setVisible(visible);
    m_captions->setPosition(visible ? m_track->getPosition() : m_speedBtnNode->getPosition() + kCaptionsAboveCell);
    m_captionsPlate->setVisible(!visible);
    fitCaptionsPlate();
}

// As wide as the longer line, so that it neither crowds the board's own words beside it nor leaves a line outside.
void ProgressBar::fitCaptionsPlate() {
    const float widest = std::max(m_titleLabel->getInkBox().size.width, m_timeLabel->getInkBox().size.width);
    m_captionsPlate->setContentSize(
        {std::ceil(widest) + kCaptionsPlateMargin, m_captionsPlate->getContentSize().height});
}

void ProgressBar::showStatus(const std::string& text, bool filled) {
    m_timeLabel->setString(text);
    fitCaptionsPlate();
    m_fill->setScaleX(filled ? 1 : 0);
    // Hiding this node also makes isTouchInSpeedButton() return false and keeps blinkForTutorial()
    // from starting, as both test its visibility.
    m_speedBtnNode->setVisible(false);
}

// Places

bool ProgressBar::isTouchInSpeedButton(const Touch* touch) const {
    return m_speedBtnNode->isVisible() && CommUtil::isTouchInside(m_speedButton, touch);
}

Point ProgressBar::getSpeedButtonPos() const {
    return m_speedBtnNode->convertToWorldSpace({}) + Point{-37, 65};
}

Rect ProgressBar::getSpeedButtonBox() const {
    return m_speedButton->worldBoundingBox();
}

Rect ProgressBar::getNodeRect() const {
    // Starts at the track's left end and is centred on its height: a track 200 wide with its
    // middle at y = 50 and a button of 60 by 40 give 260 by 40 from y = 30.
    const Rect track = m_track->boundingBox();
    const Size button = m_speedButton->getContentSize();
    return {track.minX(), track.center().y - button.height / 2, track.size.width + button.width, button.height};
}

// Under a field or a tree; from the top corner of anything else.
void ProgressBar::placeAtEntity() {
    if (!m_entity->getParent()) return;
    Node& bar = *getNode();
    Point mapPoint = m_entity->getPosition();
    Point offset;
    if (m_typeText == ItemType::kFruit || m_typeText == ItemType::kFarmland) {
        const QVRect footprint = m_entity->getIsoRect();
        // The anchor is the footprint's corner at the far end of both grid axes. The offset is
        // later subtracted in the space of the bar's parent, so the sizes taken from the bar have
        // to be multiplied by its scale.
        mapPoint = QVMap::gridToOpengl(footprint.x + footprint.width, footprint.y + footprint.height);
        offset =
            Point{m_track->getContentSize().width / 2, m_speedButton->getContentSize().height + 7} * bar.getScale();
    } else if (m_typeText == ItemType::kWorkshop && QVTACommon::getRatioType() == 1) {
        offset = {200, 200};
    }
    bar.setPosition(bar.getParent()->convertToNodeSpace(m_entity->getParent()->convertToWorldSpace(mapPoint)) - offset);
}

void ProgressBar::updatePosition() {
    BoardUtil::scrollMapBy(BoardUtil::moveIntoWindow(*getNode(), getNodeRect()), 0.2f);
}

}  // namespace Tolvane
