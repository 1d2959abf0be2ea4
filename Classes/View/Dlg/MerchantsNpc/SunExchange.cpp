/*
 * Shows what suns can buy and carries out the purchase. The session's itemconfig supplies the
 * wares, and a ware's position decides its kind: the first three are buffs, the rest items. A
 * purchase changes the session at once and sends its command without waiting for an answer. Each
 * change ends in refresh, which redraws the sun count and the entries.
 */
#include "View/Dlg/MerchantsNpc/SunExchange.h"

#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kBuffSeconds = kSecondsPerHour;
constexpr int kMostSunsShown = 100;

struct Ware {
    int id = 0;  // of the buff or the item
    int suns = 0;
};

// Built anew on each call. The position in this list ties a ware to its card and button, and a
// missing itemconfig gives an empty list, which hides all cards.
std::vector<Ware> wares() {
    std::vector<Ware> list;
    for (const auto& [id, price] : Dictionary::orEmpty(gameSession()->itemconfig)) {
        list.push_back({toInt(id), intOf(price)});
    }
    return list;
}

int buffSecondsLeft() {
    return secondsUntil(gameSession()->buffExpireTime, CommUtil::getCurrentTime());
}

}  // namespace

// Returned unsent, so that callers can add the fields their action needs.
QVNetCommand* missionCommand(const char* action) {
    return QVNetCommand::create(Command::kDailyMission)->add("action", action);
}

void SunExchange::bind(LayoutBindings& layout, Ref* dialog) {
    layout.member("buffAllNum", m_sunCount);
    for (int i = 0; i < kEntries; ++i) {
        layout.member("wupinSpr", i, m_entries[i].picture);
        layout.member("buyBuffNum", i, m_entries[i].price);
        layout.member("buyBtn", i, m_entries[i].button);
        layout.button("onbuyBuffClick", i, dialog, [this, i] { onbuyBuffClick(i); });
    }
}

void SunExchange::refresh() {
    const int suns = gameSession()->getItemCountInPackageById(ItemId::kSun);
    updateSunNumLb(suns);
    updateBuyBtn(suns);
}

void SunExchange::updateSunNumLb(int suns) {
    // Only the label is capped: with 250 suns it reads 100, yet a ware for 120 can be bought,
    // because the buttons compare the real count.
    m_sunCount->setString(std::to_string(std::min(suns, kMostSunsShown)));
}

void SunExchange::updateBuyBtn(int suns) {
    const std::vector<Ware> list = wares();
    for (int i = 0; i < kEntries; ++i) {
        const Entry& entry = m_entries[i];
        entry.button->getParent()->setVisible(i < std::ssize(list));  // the entry's card
        if (i >= std::ssize(list)) continue;

        const bool isBuff = i < kBuffs;
        // Buff numbers start at 1, entries at 0.
        const bool isRunning = isBuff && gameSession()->isBuffActive(i + 1);
        if (!isBuff) showImage(entry.picture, iconOf(list[i].id));
        entry.price->setString(isRunning ? CommUtil::getClockTimeString(buffSecondsLeft())
                                         : std::to_string(list[i].suns));
        // Time left on one buff disables all three buff buttons, while items stay on sale to
        // whoever has the suns.
        const bool isBuffBlocked = isBuff && buffSecondsLeft() > 0;  // one buff runs at a time
        entry.button->setEnabled(suns >= list[i].suns && !isBuffBlocked);
    }
}

void SunExchange::onGameTick() {
    if (gameSession()->buffid <= 0) return;
    // Clearing the id before the refresh lets the price replace the clock. The next tick then
    // returns early.
    if (buffSecondsLeft() < 1) gameSession()->buffid = 0;
    refresh();
}

// Checks neither suns nor a running buff itself; it relies on updateBuyBtn having disabled the
// button.
void SunExchange::onbuyBuffClick(int index) {
    QVGameSession* session = gameSession();
    // A copy, since the list it comes from is gone after this statement.
    const Ware ware = wares()[index];
    session->updatePackageItemCountById(ItemId::kSun, -ware.suns);
    if (index < kBuffs) {
        session->buffid = index + 1;
        session->buffExpireTime = CommUtil::getCurrentTime() + kBuffSeconds;
        missionCommand("exchangeBuff")->add("buffid", session->buffid)->send();
    } else {
        missionCommand("exchangeItem")->add("itemid", ware.id)->send();
        deliverItem({ware.id, 1});
    }
    refresh();
}

}  // namespace Tolvane
