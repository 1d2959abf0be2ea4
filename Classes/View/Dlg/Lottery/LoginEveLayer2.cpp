/*
 * Runs a lottery wheel: the player spins it, collects the prize and pays for another go. The
 * session's lottery data is the shared state, where "freeTimes" says whether a spin is due and
 * "wheelsArr" queues the wheels, the front one being on show. Paying sets "freeTimes" to 1, and
 * the wheel's notifications then drive the lamps and the buttons. When it stops, doSendCmd() takes
 * the front wheel off the queue, keeps its prize in m_prize and tells the server, whose reply adds
 * new wheels. getRewardAction() hands the prize over and brings up the next wheel.
 */
#include "View/Dlg/Lottery/LoginEveLayer2.h"

#include "Action/Actions.h"
#include "Controller/QVTextureController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVRotateView.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kCommand[] = "LotteryCmd";
constexpr int kSpinCash = 2;
constexpr int kFramesPerLamp = 4;
constexpr int kNoLamp = -1;

// The values of "useCash".
enum Payment { kWithCash = 1, kWithTicket = 2 };

// A wheel's text: twelve cells, the index of the winning one, and a special prize that is only shown.
struct Wheel {
    std::string text;
    std::vector<std::string> fields;
    int stop = 0;
};

Dictionary& lottery() {
    Dictionary* data = gameSession()->getLotteryData();
    // Without lottery data the callers get an empty dictionary, so they need no null check.
    return data ? *data : *Dictionary::create();
}

Array& wheels() {
    Array* queue = lottery().array("wheelsArr");
    return queue ? *queue : *Array::create();
}

// None when no wheel is left, or the next one is malformed.
std::optional<Wheel> currentWheel() {
    Wheel wheel{wheels().text(0), splitText(wheels().text(0), ',')};
    // Cells 0 to 11 are followed by the winning index in field 12, so at least 13 fields are
    // needed. A special prize, if there is one, is field 13.
    if (wheel.fields.size() <= QVRotateView::kCells) return std::nullopt;
    wheel.stop = toInt(wheel.fields[QVRotateView::kCells]);
    // The index comes from the text and is later used on the fields, so one outside 0 to 11 makes
    // the wheel malformed.
    return wheel.stop >= 0 && wheel.stop < QVRotateView::kCells ? std::optional(wheel) : std::nullopt;
}

bool canFreeReward() {
    return lottery().intValue("freeTimes") >= 1;
}

int tickets() {
    return gameSession()->getItemCountInPackageById(ItemId::kLotteryTicket);
}

bool ticketIsEnough() {
    return tickets() > 0;
}

// Of a record "uid:name:item:count"; empty for one that is cut short.
std::string describeWin(const std::string& record) {
    const std::vector<std::string> fields = splitText(record, ':');
    if (fields.size() < 4) return "";
    // A player without a name may arrive as an empty field or as the word null; the uid stands in
    // then. "17:null:300:2" is announced as 17 winning item 300 with " x2".
    const bool isNamed = !fields[1].empty() && fields[1] != "null" && fields[1] != "NULL";
    const QVDBBaseDefault* item = QVDatabaseDefault::shared()->objectForKey(fields[2]);
    return localized("lottery_record", fields[isNamed ? 1 : 0], (item ? localized(item->name) : "") + " x" + fields[3]);
}

}  // namespace

LoginEveLayer2::LoginEveLayer2() : SharedDialog("loginEve2.ccbi", "LoginEveLayer2", PopupTag::kLoginEve) {}

LoginEveLayer2::~LoginEveLayer2() = default;

void LoginEveLayer2::setQVIsoEntity(QVIsoEntity* building) {
    m_building = building;
}

void LoginEveLayer2::bind(LayoutBindings& layout) {
    layout.member("rotatePanelCon", m_wheelHolder);
    layout.member("closeBtn", m_closeButton);
    layout.member("againBtn", m_againButton);
    layout.member("getRewardBtn", m_prizeButton);
    layout.member("_rainbow", m_rainbow);
    layout.member("moneyCon", m_costPicture);
    layout.member("cashNumTF", m_costLabel);
    layout.member("ticketTF", m_ticketLabel);
    layout.member("titleTF", m_ticker);
    layout.members("rewardcellTF", m_seriesCounts);
    layout.member("rewardcellCon4", m_specialPicture);
    layout.member("rewardcellTF4", m_specialCount);
    layout.member("rotatelighta0Sp", m_lamps[0]);
    layout.member("rotatelightb0Sp", m_lamps[1]);
    layout.member("rotatelightb1Sp", m_lamps[2]);
    layout.member("rotatelighta1Sp", m_lamps[3]);
    layout.member("teachLayer", m_helpPage);
    layout.member("rewardLayer", m_rewardPage);
    layout.button("onclose", this, &LoginEveLayer2::onCloseButtonClick);
    layout.button("onConfirmButtonClick", this, &LoginEveLayer2::onConfirmButtonClick);
    layout.button("getRwardAction", this, &LoginEveLayer2::getRewardAction);
    layout.button("onAskBtn", this, [this] { setLayerVisible(!m_helpPage->isVisible()); });
}

void LoginEveLayer2::onActive() {
    m_wheelHolder->removeAllChildren();
    // The wheel must exist before refreshAgainBtn() and setRotateData() below, which use it
    // without checking.
    m_wheel = QVRotateView::create();
    m_wheelHolder->addChild(m_wheel);
    m_wheel->addRotatePanel();
    NotifyUtil::shared()->addObserver(this, &LoginEveLayer2::_receiveMsg, Notification::kRotate);

    m_closeButton->setEnabled(true);
    m_prizeButton->setVisible(false);
    m_rainbow->setVisible(false);
    refreshAgainBtn();
    initRewardCell();
    setRotateData(false);
    displayTile();
    setLayerVisible(false);
}

// A spin that is cut short stays paid for.
void LoginEveLayer2::onClose() {
    NotifyUtil::shared()->removeObserver(this, Notification::kRotate);
    if (!m_wheel) return;
    // A prize not yet collected is handed over now. This must come before m_wheel is cleared,
    // because getRewardAction() still updates the wheel.
    getRewardAction();
    _stopLights();
    // The null pointer is also how onSuccess() knows that the dialog has closed when a reply comes
    // late.
    std::exchange(m_wheel, nullptr)->unscheduleAll();
}

// The pictures are fixed, whatever items the series names.
void LoginEveLayer2::initRewardCell() {
    const std::vector<ItemAmount> series = ItemAmount::parseList(lottery().text("roundReward"));
    for (std::size_t index = 0; index < m_seriesCounts.size(); ++index) {
        // A label for which the series has no entry is emptied, so that no old count stays.
        m_seriesCounts[index]->setString(index < series.size() ? fmt::format("x{}", series[index].count) : "");
    }
}

// Puts the front wheel of the queue on show. Without a valid one it returns at once, and the last
// wheel stays in view.
void LoginEveLayer2::setRotateData(bool animated) {
    const std::optional<Wheel> wheel = currentWheel();
    if (!wheel) return;
    m_wheel->setRotateData(wheel->text, animated);
    const bool hasSpecial = wheel->fields.size() > QVRotateView::kCells + 1;
    const ItemAmount special = hasSpecial ? ItemAmount::parse(wheel->fields[QVRotateView::kCells + 1]) : ItemAmount{};
    if (hasSpecial) showImage(m_specialPicture, iconOf(special.id));
    m_specialPicture->setVisible(hasSpecial);
    // A single special prize shows its picture without a count.
    m_specialCount->setVisible(hasSpecial && special.count != 1);
    m_specialCount->setString(fmt::format("x{}", special.count));
}

// The wheel and the button are never enabled together: with a spin due the wheel can be turned,
// otherwise the button sells the next one. Without a valid wheel both are off. The price shown
// follows the rule of onConfirmButtonClick(), one ticket if there is any, else 2 cash.
void LoginEveLayer2::refreshAgainBtn() {
    const bool hasWheel = currentWheel().has_value();
    m_againButton->setEnabled(hasWheel && !canFreeReward());
    m_wheel->setEnabled(hasWheel && canFreeReward());
    showImage(m_costPicture, iconOf(ticketIsEnough() ? ItemId::kLotteryTicket : ItemId::kCash));
    m_costLabel->setString(std::to_string(ticketIsEnough() ? 1 : kSpinCash));
    m_ticketLabel->setString(fmt::format("x{}", tickets()));
}

void LoginEveLayer2::setLayerVisible(bool help) {
    m_helpPage->setVisible(help);
    m_rewardPage->setVisible(!help);
}

void LoginEveLayer2::displayTile() {
    m_ticker->stopAllActions();
    m_ticker->runAction(act::repeatForever(act::sequence(
        {act::call(this, &LoginEveLayer2::changTitle), act::fadeOut(5), act::delay(300), act::fadeIn(10000)})));
}

void LoginEveLayer2::changTitle() {
    const std::vector<std::string> records = splitText(lottery().text("publicInfo"), ',');
    // Wraps around after the last record, and also when the list has become shorter since the last
    // turn.
    if (m_recordIndex >= records.size()) m_recordIndex = 0;
    m_ticker->setString(records.empty() ? "" : describeWin(records[m_recordIndex++]));
}

void LoginEveLayer2::onConfirmButtonClick() {
    // A prize still waiting is collected first, so that the next spin cannot overwrite it in
    // m_prize.
    getRewardAction();
    // Checked before paying, so that nobody pays without a wheel to spin.
    if (!currentWheel()) return;
    // Tickets go before cash. If the cash does not suffice, the function returns before
    // "freeTimes" is set, and no spin is granted.
    const Payment payment = ticketIsEnough() ? kWithTicket : kWithCash;
    if (payment == kWithTicket) {
        gameSession()->updatePackageItemCountById(ItemId::kLotteryTicket, -1);
    } else if (!payCashOrRecharge(kSpinCash)) {
        return;
    }
    SetingCondition();
    // The ticket has been taken off by now, so "ticketCnt" is the number that remains.
    QVNetCommand::create(kCommand)->add("useCash", payment)->add("ticketCnt", tickets())->send();
}

// Grants the spin that was just paid for. From here on it is treated like a free one, and the
// refresh hands control from the button to the wheel.
void LoginEveLayer2::SetingCondition() {
    lottery().setText("freeTimes", "1");
    refreshAgainBtn();
}

void LoginEveLayer2::_receiveMsg(String* event) {
    if (textOf(event) == QVRotateView::kStarted) {
        // While the wheel turns, the dialog cannot be closed by its button, nor another spin
        // bought.
        m_closeButton->setEnabled(false);
        m_againButton->setEnabled(false);
        _startLights();
    } else if (textOf(event) == QVRotateView::kFinished) {
        _stopLights();
        m_closeButton->setEnabled(true);
        // Takes the prize before the buttons are refreshed, since doSendCmd() uses up the spin and
        // the wheel on which their state depends.
        if (canFreeReward()) doSendCmd();
        refreshAgainBtn();
    } else {
        // Any other message from the wheel collects the waiting prize; without one, nothing
        // happens.
        getRewardAction();
    }
}

// Settles a finished spin. The prize is not given here: it waits in m_prize, behind its button,
// until getRewardAction() is called.
void LoginEveLayer2::doSendCmd() {
    const std::optional<Wheel> wheel = currentWheel();
    if (!wheel) return;
    // Refers to the local copy of the wheel, so it stays valid when the queue drops its front
    // entry below.
    const std::string& won = wheel->fields[wheel->stop];
    lottery().setText("freeTimes", "0");
    wheels().removeAt(0);
    m_prize = ItemAmount::parse(won);

    if (SpriteFrame* picture = QVTextureController::shared()->createSpriteFrameTryFromSheet(iconOf(m_prize->id))) {
        m_prizeButton->setBackgroundSpriteFrame(picture);
        m_prizeButton->setPreferredSize(picture->getRect().size);
    }
    m_prizeButton->setVisible(true);
    m_rainbow->setVisible(true);
    m_rainbow->runAction(act::repeatForever(act::rotateBy(1, 180)));
    QVNetCommand::create(kCommand)
        ->add("rewardItem", won)
        ->add("rewardIndex", wheel->stop)
        ->onSuccess(this, &LoginEveLayer2::onSuccess)
        ->send();
}

void LoginEveLayer2::onSuccess(QVNetResult* result) {
    gameSession()->publicMerchants(MissionId::kSpinLottery);
    // Noted before the new wheels are added. If the queue still had some, the next wheel is shown
    // without help from this reply.
    const bool hadRunOut = wheels().empty();
    const Dictionary& dealt = result->reply().section("wheels");
    for (int index = 0; index < dealt.count(); ++index) wheels().addText(dealt.text(index));
    // The wheels are kept in the session even if the dialog has closed; only the display is left
    // alone.
    if (!hadRunOut || !m_wheel) return;
    refreshAgainBtn();
    // While a prize waits, the wheel that won it stays in view, and getRewardAction() brings up
    // the next one on collection.
    if (!m_prize) setRotateData(true);
}

void LoginEveLayer2::getRewardAction() {
    // Emptying m_prize in the same step makes sure that the prize is given once, although the
    // button, the wheel, a new purchase and closing all lead here.
    const std::optional<ItemAmount> prize = std::exchange(m_prize, {});
    if (!prize) return;
    m_prizeButton->setVisible(false);
    m_rainbow->setVisible(false);
    m_rainbow->stopAllActions();

    Dictionary* reward = Dictionary::create();
    // For this id nothing is added to the reward here, so the building gets an empty dictionary.
    if (prize->id != ItemId::kServerPrize)
        QVIsoEntity::onDealwithRewardDic(reward, std::to_string(prize->id), prize->count);
    if (m_building)
        m_building->flyReward(reward, true,
                              m_prizeButton->getParent()->convertToWorldSpace(m_prizeButton->getPosition()));
    refreshAgainBtn();
    // The queue already lost the spun wheel in doSendCmd(), so this shows the one after it.
    setRotateData(true);
}

void LoginEveLayer2::_startLights() {
    m_lampFrames = 0;
    schedule(&LoginEveLayer2::_playLightsAnim);
}

void LoginEveLayer2::_stopLights() {
    unschedule(&LoginEveLayer2::_playLightsAnim);
    // No lamp has the index -1, so this puts them all out.
    showLamps(kNoLamp);
}

void LoginEveLayer2::_playLightsAnim() {
    // Calls 0 to 3 light lamp 0, calls 4 to 7 lamp 1, and after sixteen calls the round begins
    // again.
    showLamps(m_lampFrames++ / kFramesPerLamp % static_cast<int>(m_lamps.size()));
}

void LoginEveLayer2::showLamps(int lit) {
    // The letters follow the order in which bind() fills m_lamps. The flag prints as 1 or 0, so
    // lamp 2 shows "rotatelightb1.png" when lit and "rotatelightb0.png" when not.
    constexpr std::string_view kShapes = "abba";
    for (int lamp = 0; lamp < std::ssize(m_lamps); ++lamp)
        showImage(m_lamps[lamp], fmt::format("rotatelight{}{:d}.png", kShapes[lamp], lamp == lit));
}

}  // namespace Tolvane
