#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

// Asking friends to revive a withered tree or to clear a giant mushroom, and thanking them for it.
namespace Tolvane {

class QVEntity;

namespace HelpRequest {

// A record's helped_state.
inline constexpr int kNone = 0;
inline constexpr int kAsked = 1;
inline constexpr int kAnswered = 2;  // a friend has helped, and the owner has yet to thank them
inline constexpr int kAccepted = 3;

inline constexpr char kHornTool[] = "210001_horn";

// The sign that asks for help, hanging from its top left corner.
Node* createSign(const std::string& picture, Point position);
// The card with the helper's portrait and name.
Node* createThankCard(int helperGameUid);
// Whether the store channel has a Facebook to blow the horn on.
bool canBlowHorn();
// Posts the request to Facebook, or offers to bind an account first. `name` is that of the static record.
void blowHorn(std::string_view titleKey, std::string_view bodyKey, const std::string& name);
// Flies the letter from the record's cell, and forgets the helper.
void thankHelper(QVEntity& record);

}  // namespace HelpRequest
}  // namespace Tolvane
