/*
 * Shows a row of daily offers as a track of lights, lit where the offer was bought. showSlots()
 * decides which panel is open and whether the countdown to the next offer is visible, while
 * onGameTick() only updates its text and hides it at the end. The tick is registered on showing
 * and removed on closing or when the time is up, whichever comes first.
 */
#include "View/Dlg/EverydaySpecial/LightTrackBoard.h"

#include "Controller/QVGameController.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kTickName[] = "NextTime";

}  // namespace

// One stop per slot must exist before bind() fills them by index.
LightTrackBoard::LightTrackBoard(const Kind& kind) : SpecialBoard(kind), m_stops(kind.slotCount) {}

void LightTrackBoard::bind(LayoutBindings& layout) {
    SpecialBoard::bind(layout);
    layout.member("rewardSpr", m_awardMarker);
    layout.member("nextTimeLb", m_countdown);
    for (int index = 0; index < slotCount(); ++index) {
        m_slots[index].currencyIcons.resize(2);
        layout.member("layer", index, m_stops[index].panel);
        layout.member("buySpr", index, m_stops[index].buyMarker);
        layout.member("lightSpr", index, m_stops[index].light);
    }
}

void LightTrackBoard::onActive() {
    SpecialBoard::onActive();
    QVGameController::shared()->addGameTickQueue(kTickName, this);
}

void LightTrackBoard::onClose() {
    QVGameController::shared()->removeGameTickQueue(kTickName);
}

void LightTrackBoard::onGameTick() {
    const int left = data().intValue("nextTime") - CommUtil::getCurrentTime();
    m_countdown->setString(CommUtil::getClockTimeString(left));
    // One second left still counts; at 0 or below the clock is hidden and the tick ends.
    if (left >= 1) return;
    m_countdown->setVisible(false);
    QVGameController::shared()->removeGameTickQueue(kTickName);
}

void LightTrackBoard::showSlots() {
    const int today = todaysSlot();
    // The last slot has no successor, so it stays open even when bought.
    const bool showsTomorrow = isBought(today) && today < slotCount() - 1;
    for (int index = 0; index < slotCount(); ++index) {
        const bool open = index == today && !isBought(index);
        m_slots[index].buyButton->setVisible(open);
        m_stops[index].buyMarker->setVisible(open);
        // With five slots and slot 2 being today's, panel 2 is open until it is bought and panel 3
        // afterwards. A slot without an offer shows no panel.
        m_stops[index].panel->setVisible(m_slots[index].offer && index == (showsTomorrow ? today + 1 : today));
        showImage(m_stops[index].light, isBought(index) ? "light.png" : "lightdis.png");
    }
    m_countdown->setVisible(showsTomorrow);
}

void LightTrackBoard::updateBtn() {
    m_awardButton->setEnabled(isAwardReady());
    m_awardButton->setVisible(isAwardReady());
    m_awardMarker->setVisible(isAwardReady());
}

}  // namespace Tolvane
