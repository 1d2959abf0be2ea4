#pragma once

#include "Feature.h"

namespace server {

// For a harvest: now and then a material that enlarges the storages or the farm turns up, as the reply's "randReward".
void addLuckyFind(Call& call);
bool isLuckyFind(int itemId);

}  // namespace server
