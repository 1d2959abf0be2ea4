#pragma once

// The server commands that the core of the game knows, and those that several features send. A feature names the rest
// where it sends them.
namespace Tolvane::Command {

inline constexpr const char* kLogin = "LoginNew";
inline constexpr const char* kLoadGame = "LoadGame";
inline constexpr const char* kBatch = "BatchCommand";

// Sent from more than one place. Most take an "action" that says what to do.
inline constexpr const char* kAddFriendActivity = "relation/AddFriendActivity";
inline constexpr const char* kAddToPasture = "building/PastureAdd";
inline constexpr const char* kBindFacebook = "user/BindFacebookID";  // for Google+ too
inline constexpr const char* kBuyItems = "BuyItemCommand";
inline constexpr const char* kDailyMission = "DailyMission";
inline constexpr const char* kEnergy = "EnergyCmd";
inline constexpr const char* kFacebookReward = "other/GetAwardFivePoints";  // for connecting to Facebook
inline constexpr const char* kMailbox = "mailbox/GetMailboxData";
inline constexpr const char* kThanksLetter = "ThanksLetterCmd";
inline constexpr const char* kTrade = "order/TradeCmd";
inline constexpr const char* kWendlePromotion = "other/WendlePromotion";
inline constexpr const char* kWishingWell = "WishingWellCmd";
inline constexpr const char* kZoo = "ZooCmd";

}  // namespace Tolvane::Command
