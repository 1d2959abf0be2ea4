/*
 * Credits rewards and flies them to the HUD, makes and fills progress bars, and words the time
 * left. No state is kept here: a caller holds on to the bar from createBar() and passes it to
 * fillBar() whenever the share changes.
 */
#include "View/Dlg/Activity/ActivityKit.h"

#include "Action/Actions.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Scene/ProgressTimer.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane::ActivityKit {

void rewardAction(ItemAmount reward, const Node& layout, Point from) {
    if (reward.id == ItemId::kExp) {
        activePlayer()->updatePlayerData(Reward::kExp, reward.count);
    } else {
        grantItem(reward);
    }
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(reward.id);
    const bool isTicket = record && record->data_type == ItemType::kTicket;
    flyToHud({reward, isTicket ? HudTarget::kTicket : hudTargetOf(reward.id), layout.convertToWorldSpace(from)});
}

Action* beckon() {
    Action* shrink = act::scaleBy(0.4f, 0.8f);
    // The reverse undoes the shrinking, so each round ends at the scale it began with. Stopped
    // midway, the node stays shrunken until its scale is reset.
    return act::repeatForever(act::sequence({shrink, shrink->reverse()}));
}

ProgressTimer* createBar(Sprite* picture, Node& holder, Point direction, Point position, Point scale, int tag) {
    ProgressTimer* bar = ProgressTimer::create(picture);
    bar->setTag(tag);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate(direction);
    bar->setPosition(position);
    bar->setScaleX(scale.x);
    bar->setScaleY(scale.y);
    holder.addChild(bar);
    picture->setVisible(false);
    return bar;
}

float fillBar(ProgressTimer& bar, float share, float rightEnd) {
    bar.setPercentage(share * 100);
    // The tip lies short of the right end by the unfilled part: 200 wide at scale 1.5, a quarter
    // full and ending at 400, it is at 400 - 300 * 0.75 = 175.
    return rightEnd - bar.getContentSize().width * bar.getScaleX() * (1 - share);
}

std::string timeLeftText(int seconds) {
    // Part hours are dropped: 26 and a half hours give 1 day and 2 hours.
    const int hours = std::max(seconds, 0) / kSecondsPerHour;
    const std::string days = hours < 24 ? "" : std::to_string(hours / 24) + localized("days");
    return localized("SpecialLbTime") + days + std::to_string(hours % 24) + localized("hours");
}

}  // namespace Tolvane::ActivityKit
