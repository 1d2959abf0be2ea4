// The HUD's short notices, and the elements that rewards fly to.

#include <algorithm>

#include "Action/Actions.h"
#include "Action/SpriteActions.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetResult.h"
#include "Scene/Director.h"
#include "Scene/ProgressTimer.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Achievement/AchievementNotices.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Gui/GuiWidgets.h"
#include "View/Dlg/Storage/StorageKind.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Palette.h"

namespace Tolvane {
namespace {

// Shows the HUD's passing notices, which are the storage strip, the full-storage text, the energy
// reminder and the achievement toast, and finds and pulses the elements that rewards fly to. The
// strip and the reminder hide each other, and for both visibility doubles as the sign that a run
// is in progress. Their actions end in remindLayerCB(), which stops and hides the notice so that
// the next call may start it again. The coin shower takes its goal from getTargetPos() and pulses
// the counter through doTargetAction().
constexpr float kStripSeconds = 3;
constexpr float kStripWidthWithoutButton = 0.7f;
constexpr float kFullNoticeRise = 30;
constexpr float kReminderSeconds = 5;

constexpr int kToastZOrder = 2453;
constexpr Point kMedalMeetingPoint{213, 35};
constexpr float kMedalTravel = 180;

constexpr int kShowerCoins = 20;
// Counted in coin intervals: 15 times 0.05 is 0.75 seconds, so the first coin leaves for the
// counter just as coin 15 appears.
constexpr int kCoinsBeforeFirstFlight = 15;
constexpr float kCoinInterval = 0.05f;

// Slowly at first, so that there is time to read.
Action* fadeAway() {
    return act::easeIn(act::fadeOut(kStripSeconds), 5);
}

void showCapacity(GuiWidgets::StorageStrip& strip, int count, int capacity, bool isFull) {
    // The capacity is left blank in the text because it has a label of its own, which can turn red
    // and pulse.
    strip.text->setString(localized("storageCapacity", count, ""));
    strip.upgradeLabel->setString(localized("Upgrade"));
    Label& label = *strip.capacity;
    // A pulse from an earlier full storage may still run, and would leave the label at an odd
    // size. The colour is likewise set both ways, so that red does not stay behind.
    calmDown(&label);
    label.setString(std::to_string(capacity));
    label.setPositionX(isFull ? 40 : 60);
    label.setHorizontalAlignment(isFull ? TextAlignment::Center : TextAlignment::Left);
    label.setColor(isFull ? Color3{255, 0, 0} : strip.text->getColor());
    if (isFull) label.runAction(act::repeat(act::sequence({act::scaleTo(0.3f, 1.5f), act::scaleTo(0.3f, 1)}), 2));
}

void addToastLine(Node& toast, const std::string& text, float fontSize, float heightShare) {
    Label* label = Label::create(text, "CCBackBeatRegular.ttf", fontSize);
    label->setAnchorPoint({0.5f, 1});
    label->setColor(kInk);
    // The label hangs from its top edge: in a toast 100 high, a share of 9/12 puts that edge at 75
    // and 6/12 puts it at 50.
    label->setPosition(toast.getContentSize().width / 2, toast.getContentSize().height * heightShare);
    toast.addChild(label);
}

// `side` is -1 for the left and 1 for the right.
void addToastMedal(Node& toast, const std::string& image, float side) {
    Sprite* medal = CommUtil::imageToSprite(image);
    if (!medal) return;
    // The medals start overlapped in the middle. One 100 wide is centred at 192 on the left and
    // 234 on the right, and they then part by 180 each in the same second in which the toast
    // unrolls.
    medal->setPosition(kMedalMeetingPoint + Point{side * (medal->getContentSize().width / 2 - 29), 0});
    toast.addChild(medal);
    medal->runAction(act::moveBy(1, {side * kMedalTravel, 0}));
}

Action* arcTo(Point from, Point to) {
    // The curve first heads straight up or down to the higher of the two ends. From (400, 300) to
    // (100, 600) the control points are (400, 600) and (160, 540), the latter 80 percent along the
    // straight line.
    return act::bezierTo(0.5f, {from.x, std::max(from.y, to.y)}, lerp(from, to, 0.8f), to);
}

// The coin waits where it lands until most of the others are out too.
Action* playAppearCoinAni(Point from, Point rest) {
    return act::spawn({act::scaleTo(0.2f, 1), arcTo(from, rest), act::delay(kCoinsBeforeFirstFlight * kCoinInterval)});
}

Action* PlayFlyCoinAni(Point rest, Point counter) {
    // The coin shrinks in the last tenth of its half second, so it vanishes as it arrives.
    return act::spawn({arcTo(rest, counter), act::sequence({act::delay(0.4f), act::scaleTo(0.1f, 0)})});
}

}  // namespace

void Gui::showStorageLayer(std::string_view kind, int count, int capacity) {
    showStorageStrip(kind, count, capacity, false);
}

void Gui::showStorageStrip(std::string_view kind, int count, int capacity, bool isFull) {
    if (!m_ui) return;
    GuiWidgets::StorageStrip& strip = m_ui->strip;
    // The reminder's countdown is not stopped here, which is why showEnergyRemind() stops it
    // before starting another.
    m_ui->energyReminder->setVisible(false);
    // A storage already filled to the greatest possible capacity gets no upgrade button, and the
    // strip is drawn narrower in its place.
    const bool offersUpgrade = isFull && count < StorageKind::kMaxCapacity;
    strip.upgradeButton->setVisible(offersUpgrade);
    strip.upgradeLabel->setVisible(offersUpgrade);
    strip.background->setScaleX(offersUpgrade ? 1 : kStripWidthWithoutButton);
    // A capacity of 0 marks a strip without numbers; the train score sets its own text further
    // down.
    if (capacity != 0) showCapacity(strip, count, capacity, isFull);

    const StorageKind* storage = StorageKind::ofItemType(kind);
    if (storage) {
        // Kept for onUpgradeBtnClick(), which opens the page of the storage shown here.
        m_stripStorageId = storage->buildingId;
        showImage(strip.icon, storage->picture());
        UIUtil::updateNewProgressBar(strip.bar, count, capacity);
    } else if (kind == Reward::kTrainScore) {
        showImage(strip.icon, "trainStationIcon.png");
        strip.text->setString(localized("TrainScoreTitle"));
    } else {
        // An unknown kind leaves before the panel is shown or its fade started.
        return;
    }
    strip.bar->setVisible(storage != nullptr);
    strip.capacity->setVisible(storage != nullptr);

    // A strip already up takes the new contents but keeps its running fade, so quick repeats do
    // not prolong it.
    if (strip.panel->isVisible()) return;
    strip.panel->setVisible(true);
    // The previous fade ended at zero opacity.
    strip.panel->setOpacity(255);
    strip.panel->runAction(act::sequence({fadeAway(), act::call(this, &Gui::remindLayerCB)}));
}

void Gui::showFullStorageLayer(std::string_view kind) {
    const StorageKind* storage = StorageKind::ofItemType(kind);
    // Repeated taps on the same full storage are ignored while the strip is up; a different kind
    // replaces the notice at once.
    if (!m_ui || !storage || (m_ui->strip.panel->isVisible() && kind == m_fullStorageKind)) return;
    const std::string message = localized(storage->textKey("StorageFullToClick"));
    if (QVGameController::shared()->isVisitFriendHome()) {
        QVShowScrollingText::create(message);
        return;
    }

    m_fullStorageKind = kind;
    // Stops a notice that is still rising and returns it to its rest height. Without this each
    // interrupted run would begin higher than the last.
    disPoseStorageLb();
    Label* notice = m_ui->strip.fullNotice;
    notice->setString(message);
    notice->setVisible(true);
    notice->runAction(act::sequence({act::spawn({fadeAway(), act::moveBy(kStripSeconds, {0, kFullNoticeRise})}),
                                     act::call(this, &Gui::disPoseStorageLb)}));
    showStorageStrip(kind, storage->fill(), storage->capacity(), true);
}

void Gui::disPoseStorageLb() {
    // The stop has to come first, or the running move would carry the notice on from its restored
    // position.
    remindLayerCB(m_ui->strip.fullNotice);
    m_ui->strip.fullNotice->setPositionY(m_ui->strip.fullNoticeRestY);
}

void Gui::remindLayerCB(Node* notice) {
    notice->stopAllActions();
    notice->setVisible(false);
}

void Gui::showEnergyRemind() {
    // A reminder already showing keeps its countdown and is not refreshed.
    if (!m_ui || m_ui->energyReminder->isVisible()) return;
    remindLayerCB(m_ui->strip.panel);
    Node* reminder = m_ui->energyReminder;
    // The strip may have hidden the reminder with its five seconds still running, and that old
    // countdown would cut the new showing short.
    reminder->stopAllActions();
    reminder->setVisible(true);
    m_ui->energyReminderLabel->setString(localized("Recovery1"));

    const int energy = activePlayer()->visit_energy;
    const QVLevelDefault* level = QVDatabaseDefault::shared()->levelForKey(activePlayer()->level);
    const int most = level ? level->maxVisitEnergy : 0;
    updateProgressBar(reminder, energy, most);
    // The energy has a label of its own here, in another colour.
    reminder->getChildByTag<Label>(BarTag::kValue)->setString(std::to_string(energy));
    // Must follow updateProgressBar(), which writes "7/20" into this label. With the 7 in its own
    // label, only "/20" may remain here.
    reminder->getChildByTag<Label>(BarTag::kText)->setString("/" + std::to_string(most));
    reminder->runAction(act::sequence({act::delay(kReminderSeconds), act::call(this, &Gui::remindLayerCB)}));
}

void Gui::showAchievementFinishLayer(int achievementId, int level) {
    const QVAchievementDefault* record = QVDatabaseDefault::shared()->achievementForKey(achievementId);
    // Remembered ids are skipped, and the id is noted below, after the toast was asked for.
    if (!record || AchievementNotices::wasShown(achievementId)) return;
    showAchieveTipAni(localized("achievementUnlock"), localized(record->name) + std::to_string(level));
    AchievementNotices::remember(achievementId);
}

void Gui::showAchieveTipAni(const std::string& title, const std::string& text) {
    Sprite* background = CommUtil::imageToSprite("achieveTipBg.png");
    Node* popups = UIUtil::getContainerByTag(ContainerTag::kPopup);
    if (!background || !popups) return;
    // Placed after the checks, so a missing picture or container leaves the current toast alone.
    // At most one toast is up at a time.
    destroyAchieveTip();
    QVAudioEngine::shared()->playEffect("AchievementComplete");

    ProgressTimer* toast = ProgressTimer::create(background);
    // The picture opens from its middle to both sides, in width only.
    toast->setMidpoint({0.5f, 0.5f});
    toast->setBarChangeRate({1, 0});
    addToastLine(*toast, title, 22, 9 / 12.f);
    addToastLine(*toast, text, 20, 6 / 12.f);
    addToastMedal(*toast, "tipmedal1.png", -1);
    addToastMedal(*toast, "tipmedal2.png", 1);
    toast->setScale(m_resolutionRate);
    toast->setPosition(Director::shared()->getWinSize().width / 2, toast->getContentSize().height * m_resolutionRate);
    popups->addChild(toast, kToastZOrder);
    // One second to open and three to read, then the toast removes itself. The member holds it
    // weakly, so it does not keep the toast alive after that.
    toast->runAction(act::sequence({act::progressTo(1, 100), act::delay(3), act::removeSelf()}));
    m_achieveTip = toast;
}

void Gui::destroyAchieveTip() {
    // The member is emptied before the removal, and the local reference keeps the toast alive
    // until the removal is done. A toast that has already gone gives null here.
    if (const RefPtr<Node> toast = std::exchange(m_achieveTip, nullptr).lock()) toast->removeFromParent();
}

Node* Gui::targetOf(std::string_view target) const {
    if (!m_ui) return nullptr;
    // Built anew on each call, so the pointers come from the current widgets. Tickets fly to the
    // shop button, as shop items do.
    const std::pair<std::string_view, Node*> targets[] = {
        {HudTarget::kExp, m_ui->expIcon},        {HudTarget::kCoin, m_ui->coinIcon},
        {HudTarget::kCash, m_ui->cashIcon},      {HudTarget::kVisitEnergy, m_ui->energyIcon},
        {HudTarget::kStorage, m_ui->strip.icon}, {HudTarget::kShop, m_ui->shopButton},
        {HudTarget::kTicket, m_ui->shopButton},  {HudTarget::kCharm, m_ui->charmIcon},
    };
    for (const auto& [name, element] : targets) {
        if (name == target) return element;
    }
    return nullptr;
}

Point Gui::getTargetPos(std::string_view target) const {
    const Node* element = targetOf(target);
    // A node's position is in its parent's coordinates, so the parent does the converting.
    return element ? element->getParent()->convertToWorldSpace(element->getPosition()) : Point{};
}

float Gui::getTargetHeight(std::string_view target) const {
    return m_ui && target == HudTarget::kCharm ? m_ui->charmIcon->getContentSize().height : 0;
}

void Gui::doTargetAction(std::string_view target) {
    // The storage icon is a place to fly to but does not pulse.
    Node* element = target == HudTarget::kStorage ? nullptr : targetOf(target);
    if (!element) return;
    // Pulses that overlap would drift, so each ends on the scale from before the first.
    const float restScale = m_targetScales.try_emplace(std::string(target), element->getScale()).first->second;
    // From a scale of 1.2 the icon goes to 0.96 and back to 1.2. The last step takes no time and
    // sets the remembered scale outright, whatever an overlapping pulse did.
    element->runAction(
        act::sequence({act::scaleBy(0.1f, 0.8f), act::scaleBy(0.1f, 1 / 0.8f), act::scaleTo(0, restScale)}));
}

void Gui::playCoinRewardAni() {
    if (!m_ui) return;
    // Coins of a shower still in flight are dropped, so two showers do not mix.
    m_ui->coinShower->removeAllChildren();
    const Size window = Director::shared()->getWinSize();
    const Point counter = getTargetPos(HudTarget::kCoin);
    for (int index = 0; index < kShowerCoins; ++index) {
        Sprite* coin = CommUtil::imageToSprite("truckCoin.png");
        if (!coin) return;
        coin->setPosition(window.center());
        coin->setScale(0);
        // Earlier coins lie on top of later ones.
        m_ui->coinShower->addChild(coin, kShowerCoins - index, index);

        // The coins land in a field below the middle: in a window of 960 by 640, x runs from 384
        // over a width of 192 and y from 160 over a height of 128.
        const Point rest{window.width * 2 / 5 + Random::below(static_cast<int>(window.width / 5)),
                         window.height / 4 + Random::below(static_cast<int>(window.height / 5))};
        // Coins 4, 9, 14 and 19 pulse the counter as they arrive. The last sets out after 0.95
        // seconds and arrives 1.25 seconds later, so the shower lasts about 2.2 seconds.
        const bool pulsesCounter = index % 5 == 4;
        coin->runAction(act::sequence({
            act::delay(index * kCoinInterval),
            playAppearCoinAni(window.center(), rest),
            PlayFlyCoinAni(rest, counter),
            pulsesCounter ? act::call(this, [this] { doTargetAction(HudTarget::kCoin); }) : nullptr,
            act::removeSelf(),
        }));
    }
}

void Gui::addOrderBack(QVNetResult* result) {
    // A missing result, or a reply without orders, leaves the session's list as it is.
    if (const Dictionary* orders = result ? result->reply().dictionary("order") : nullptr) {
        gameSession()->initOrderList(orders);
    }
}

void Gui::fitLabelBg(Sprite* background, const std::string& text, float width) {
    // The width is the text length that fits at scale 1, and must not be 0: five letters over a
    // width of 10 give 0.5. The length is counted in bytes, so a letter outside ASCII in UTF-8
    // counts more than once.
    background->setScaleX(static_cast<float>(text.size()) / width);
}

}  // namespace Tolvane
