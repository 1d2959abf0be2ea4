#pragma once

#include "Feature.h"

namespace server {

// The values of "helped_state" on a withered tree or a giant mushroom.
enum HelpState { kNoHelpAsked, kHelpAsked, kHelpAnswered, kHelpAccepted };

// Takes one of the tool, or its price when the command says that it was bought with cash.
void spendTool(Call& call, int toolId, std::string_view cashParam = "useCash");

void askForHelp(const Call& call, Json& thing);
// Nobody plays the built-in farms, so the guide answers a request that has waited for a while.
bool isGuideDueToHelp(const Call& call, const Json& thing);

}  // namespace server
