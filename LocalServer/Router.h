#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Feature.h"

// Finds the handler of a request among those that the features have registered.
namespace server {

const Route<Call>* findCommand(std::string_view name, const Json& params);
const Route<GuestCall>* findGuestCommand(std::string_view name, const Json& params);
const Route<PageCall>* findPage(std::string_view path);

// Every pattern that the features have registered, as a client might reach them.
struct Patterns {
    std::vector<std::string_view> commands;
    std::vector<std::string_view> guestCommands;
    std::vector<std::string_view> pages;
};
Patterns allPatterns();

// A pattern that two handlers claim, or the empty text.
std::string contestedPattern();

}  // namespace server
