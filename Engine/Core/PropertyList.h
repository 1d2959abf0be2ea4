#pragma once

#include <string_view>

#include "Core/Dictionary.h"

namespace engine {

// Reads an XML property list whose top is a dictionary. Every scalar becomes a text, <true/> "1" and <false/> "0".
// A missing or malformed list is logged under its name and gives none.
RefPtr<Dictionary> parsePropertyList(std::string_view document, std::string_view name);
RefPtr<Dictionary> readPropertyList(std::string_view file);

}  // namespace engine
