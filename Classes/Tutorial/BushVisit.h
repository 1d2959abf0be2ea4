#pragma once

// The stages of the tutorial's visit to Bush, as QVStaticData::getVisitBush() keeps them.
namespace Tolvane::BushVisit {

inline constexpr char kInvited[] = "visitBush";
inline constexpr char kArrived[] = "InBushHome";
inline constexpr char kGoingHome[] = "GoHome";
inline constexpr char kBackHome[] = "InOwnHome";
inline constexpr char kFinished[] = "Finished";  // the whole tutorial

}  // namespace Tolvane::BushVisit
