#pragma once

#include "Feature.h"

namespace server {

// The farm's stalls, as an array. A neighbour first fills those that are empty or were sold a while ago.
Json& stockedStalls(Account& owner);
// Whether the stall's goods are on offer, with an advertisement that runs.
bool isAdvertised(const Json& stall, std::int64_t now);
// The game uids of the players whose stalls may carry an advertisement that runs, so that a reading of the newspaper
// opens the farms that advertise and not every farm of the store. A store from before the list gets it from every
// farm once; a reading strikes the players whose advertisements have ended.
Json& advertisers(Call& call);

}  // namespace server
