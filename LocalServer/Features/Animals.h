#pragma once

#include "Feature.h"

namespace server {

inline constexpr int kZooHouse = 220051;

// A young animal moves into the zoo house, free of charge and whether or not there is room.
void addZooAnimal(Call& call, Json& house, int itemId, int nature);

// How many animals the zoo house holds, and how many it has room for at its level.
int animalsIn(const Json& house);
int capacityOf(const Json& house);

}  // namespace server
