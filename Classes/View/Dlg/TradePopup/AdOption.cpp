/*
 * Switches between the advertise box and the cool-down clock, by two values in the session:
 * pointTime, the bought advertisements, and adCdStart, when the last free one was used. While the
 * clock shows, the dialog is in the game tick queue and calls refreshNews again, until the wait is
 * over or onClose takes it out.
 */
#include "View/Dlg/TradePopup/AdOption.h"

#include "Controller/QVGameController.h"
#include "Model/QVGameSession.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/TradePopup/TradeCommand.h"

namespace Tolvane {
namespace {

constexpr char kTickName[] = "tradeSelectPublish";
constexpr int kCoolDownSeconds = 300;
constexpr int kSkipCash = 1;

int secondsToWait() {
    // A bought advertisement overrides the cool-down. Without one, a start at 1000 leaves 180
    // seconds at 1120, and none from 1300 on.
    if (gameSession()->pointTime > 0) return 0;
    return std::max(0, gameSession()->adCdStart + kCoolDownSeconds - CommUtil::getCurrentTime());
}

}  // namespace

AdOption::AdOption(QVPopup& dialog, std::function<void()> onChange)
    : m_dialog(dialog), m_onChange(std::move(onChange)) {}

AdOption::~AdOption() = default;

void AdOption::bind(LayoutBindings& layout) {
    layout.member("m_publishLayer", m_publishLayer);
    layout.member("m_publishImg", m_publishImg);
    layout.member("m_cdTimeLayer", m_cdTimeLayer);
    layout.member("m_cdTime", m_cdTime);
    layout.button("onPublishBtn", &m_dialog, [this] { setTicked(!m_putAd); });
    layout.button("onBuyCdBtn", &m_dialog, [this] { onBuyCdBtn(); });
}

void AdOption::refreshNews() {
    const int wait = secondsToWait();
    m_publishLayer->setVisible(wait == 0);
    m_cdTimeLayer->setVisible(wait > 0);
    // Each call sets the box anew: ticked when there is no wait, cleared during one, so isTicked()
    // is false for the whole cool-down.
    setTicked(wait == 0);
    // The tick has to end here, or the next one would tick the box again after the player had
    // cleared it.
    if (wait == 0) return QVGameController::shared()->removeGameTickQueue(kTickName);
    m_cdTime->setString(CommUtil::getClockTimeString(wait));
    QVGameController::shared()->addGameTickQueue(kTickName, &m_dialog);
}

void AdOption::hide() {
    m_publishLayer->setVisible(false);
    m_cdTimeLayer->setVisible(false);
}

void AdOption::onClose() {
    QVGameController::shared()->removeGameTickQueue(kTickName);
}

void AdOption::spendAdvertisement() {
    QVGameSession* session = gameSession();
    if (session->pointTime > 0) {
        --session->pointTime;
    } else {
        session->adCdStart = CommUtil::getCurrentTime();
    }
}

void AdOption::setTicked(bool ticked) {
    // Set before the callback runs, because the callback may read isTicked().
    m_putAd = ticked;
    m_publishImg->setVisible(ticked);
    if (m_onChange) m_onChange();
}

void AdOption::onBuyCdBtn() {
    if (!payCashOrRecharge(kSkipCash)) return;
    tradeCommand("buyTradeAd")->send();
    // Counted without waiting for a reply, so that refreshNews finds no wait and shows the box at
    // once.
    ++gameSession()->pointTime;
    refreshNews();
}

}  // namespace Tolvane
