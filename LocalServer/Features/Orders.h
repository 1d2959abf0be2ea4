#pragma once

#include "Feature.h"

// What the orders of the truck, the visitor and the train have in common.
namespace server {

// Goods that a farm of this level can make and that orders ask for; ore is among them only if asked for.
enum class Ore { No, Only };
std::vector<const Json*> orderGoods(const Account& account, Ore ore = Ore::No);
// Takes one out of the list, which must not be empty; common goods are likelier.
const Json& drawGood(Call& call, std::vector<const Json*>& goods);
// How many of a good an order asks for: more of what is cheap, and more at higher levels.
int orderCount(Call& call, const Account& account, const Json& good);
int orderCoins(const Json& good, int count);
int orderExperience(const Json& good, int count);
std::string payText(int coins, int experience);
int randomTicket(Call& call);

// Takes an order's "item:count" list from the player; with "use_cash", what is missing costs its cash price.
void takeGoods(Call& call, std::string_view list);

}  // namespace server
