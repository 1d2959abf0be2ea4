#pragma once

#include "Feature.h"

namespace server {

// The farm of a Facebook id, if it has one. Some of the make-believe Facebook's people have a neighbour's.
Account* findOnFacebook(Call& call, const std::string& id);

}  // namespace server
