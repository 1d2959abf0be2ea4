#pragma once

#include "Model/ItemAmount.h"

// The rules of the monthly sign-in, over the session's record of it. Days count from 1.
namespace Tolvane::SignInMonth {

inline constexpr int kDaysPerRow = 7;
inline constexpr int kMakeUpCash = 2;

enum class DayState { Signed, Missed, Today, Later };

struct Day {
    int number = 0;
    int itemId = 0;
};

// In the server's order; empty without a record.
std::vector<Day> days();
int today();
DayState stateOf(int day);
bool isTodaySigned();
// Every day is signed or made up, and the reward for that has not been taken.
bool isMonthlyRewardDue();

// Each pays its reward and tells the server.
void signIn();
// False, with the recharge dialog open, when the player lacks the cash.
bool makeUp(int day);
void takeMonthlyReward();

}  // namespace Tolvane::SignInMonth
