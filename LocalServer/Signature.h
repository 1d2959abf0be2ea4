#pragma once

#include <string>
#include <string_view>

#include "Json.h"

namespace server {

// 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

// The "authkey" that belongs to a request; one that it already carries is left out of the sum.
std::string authkeyOf(Json request, const std::string& signingText);

}  // namespace server
