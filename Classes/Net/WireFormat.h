#pragma once

#include "Json/JsonNode.h"
#include "Prelude.h"

// How requests are signed and written, and how replies are read.
namespace Tolvane::WireFormat {

// The canonical text of a tree, over which a request is signed: names and values, sorted by name, run together.
std::string getKVString(const JsonNode& node);
// The "authkey" of a request that lacks only that.
std::string makeAuthkey(const JsonNode& request, std::string_view signingText);

// Writes pure ASCII: everything else travels as \u escapes.
std::string write(const JsonNode& node);
// Arrays become dictionaries keyed "0", "1" and so on, and every scalar a text. None when the body is no JSON.
RefPtr<Dictionary> read(std::string_view body);
RefPtr<Dictionary> jsonToDict(const JsonNode& node);

}  // namespace Tolvane::WireFormat
