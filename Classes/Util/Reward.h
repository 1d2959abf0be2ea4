#pragma once

#include "Prelude.h"

// Reward dictionaries: what BuildingUtil flies to the HUD. An amount is a number under its key; items are a
// dictionary of item id to count.
namespace Tolvane::Reward {

inline constexpr char kExp[] = "exp";
inline constexpr char kCoin[] = "coin";
inline constexpr char kPoints[] = "points";
inline constexpr char kPoint[] = "point";  // credited like kPoints, but has no flight of its own
inline constexpr char kTrainScore[] = "trainScore";
inline constexpr char kVisitEnergy[] = "visitEnerge";
inline constexpr char kEnergy[] = "energy";  // another name for visit energy
inline constexpr char kCharm[] = "charm";
inline constexpr char kPackage[] = "packageReward";
inline constexpr char kDecoration[] = "decoration";

// Dictionaries of one reward: Reward::amount(Reward::kExp, 2), Reward::item(ItemId::kWheat, 2).
Dictionary* amount(std::string_view key, int value);
Dictionary* item(const Dictionary::Key& itemId, int count, std::string_view key = kPackage);

}  // namespace Tolvane::Reward

// The HUD elements that rewards fly to.
namespace Tolvane::HudTarget {

inline constexpr char kExp[] = "exp";
inline constexpr char kCoin[] = "coin";
inline constexpr char kCash[] = "point";
inline constexpr char kVisitEnergy[] = "visitEnerge";
inline constexpr char kCharm[] = "charm";
inline constexpr char kStorage[] = "storage";
inline constexpr char kTicket[] = "ticket";
inline constexpr char kShop[] = "shop";

}  // namespace Tolvane::HudTarget
