/*
 * Answers the calendar's questions from the session's sign-in record and carries out its three
 * actions. A day's state is worked out from sign_list and remedy_list on each call rather than
 * stored. The actions update the local record and hand out the reward at once, then send their
 * command without waiting for a reply.
 */
#include "View/Dlg/FreeGiftBox/SignInMonth.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/NumberList.h"
#include "Model/QVGameSession.h"
#include "Model/QVUserRecords.h"
#include "Net/QVNetCommand.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane::SignInMonth {

namespace {

QVUserSignIn& record() {
    QVUserSignIn* month = gameSession()->getUserSigninData();
    // Without a record an empty one stands in, so callers need no null check.
    return month ? *month : *make<QVUserSignIn>();
}

QVNetCommand* command(std::string_view action) {
    return QVNetCommand::create("other/SignInActivity")->add("action", action);
}

void payDayReward(int day) {
    // Days count from 1 and sections from 0, so day 5 reads section 4. An id unknown to the
    // database pays nothing.
    const ItemAmount reward{gameSession()->signinImages->section(day - 1).intValue("imageid"), 1};
    if (!QVDatabaseDefault::shared()->itemForKey(reward.id)) return;
    grantItem(reward);
    flyToHud({reward});
}

}  // namespace

std::vector<Day> days() {
    std::vector<Day> all;
    for (const auto& [day, reward] : Dictionary::orEmpty(record().awardDef)) all.push_back({toInt(day), intOf(reward)});
    return all;
}

int today() {
    return toInt(record().nowDate);
}

DayState stateOf(int day) {
    const QVUserSignIn& month = record();
    // Tested before today, so today counts as Signed once it is in a list.
    if (NumberList::contains(month.sign_list, day) || NumberList::contains(month.remedy_list, day))
        return DayState::Signed;
    if (day == today()) return DayState::Today;
    return day < today() ? DayState::Missed : DayState::Later;
}

bool isTodaySigned() {
    return NumberList::contains(record().sign_list, today());
}

bool isMonthlyRewardDue() {
    const QVUserSignIn* month = gameSession()->getUserSigninData();
    // A non-empty award_get means the reward has been taken.
    if (!month || !month->award_get.empty()) return false;
    const auto done =
        std::ssize(NumberList::parse(month->sign_list)) + std::ssize(NumberList::parse(month->remedy_list));
    // Made-up days count in full: 27 signed and 3 made up satisfy a month of 30.
    return done >= toInt(month->monthDays);
}

void signIn() {
    NumberList::append(record().sign_list, std::to_string(today()));
    payDayReward(today());
    command("signIn")->send();
}

bool makeUp(int day) {
    // Payment comes first; if it fails, nothing is granted, recorded or sent.
    if (!payCashOrRecharge(kMakeUpCash)) return false;
    payDayReward(day);
    NumberList::append(record().remedy_list, std::to_string(day));
    command("remedySign")->add("day", day)->send();
    return true;
}

void takeMonthlyReward() {
    ItemAmount reward;
    for (const auto& entry : Dictionary::orEmpty(record().itemDef)) reward = ItemAmount::parse(textOf(entry.value));
    deliverItem(reward);
    NumberList::append(record().award_get, "all");
    command("getAward")->add("key", "all")->send();
}

}  // namespace Tolvane::SignInMonth
