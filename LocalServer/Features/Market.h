#pragma once

#include "Feature.h"

namespace server {

// The farm's stalls, as an array. A neighbour first fills those that are empty or were sold a while ago.
Json& stockedStalls(Account& owner);
// Whether the stall's goods are on offer, with an advertisement that runs.
bool isAdvertised(const Json& stall, std::int64_t now);

}  // namespace server
