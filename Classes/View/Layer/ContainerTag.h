#pragma once

// The tags by which the game scene's layers are found (see UIUtil::getContainerByTag).
// A layer's tag is also its z order.
namespace Tolvane::ContainerTag {

inline constexpr int kScene = 88888;

// The map stage and its children.
inline constexpr int kStage = 1000;
inline constexpr int kBackground = 1100;
inline constexpr int kFloor = 1101;
inline constexpr int kFloorWall = 1102;
inline constexpr int kGrid = 1200;
inline constexpr int kBuilding = 1300;
inline constexpr int kAnimation = 1400;
inline constexpr int kMovable = 1500;
inline constexpr int kProduct = 1600;

// Children of the movable layer.
inline constexpr int kShopItem = 1501;
inline constexpr int kHoldProgress = 2407;

// The UI layer and its children.
inline constexpr int kUI = 2000;
inline constexpr int kHud = 2100;
inline constexpr int kMask = 2300;
inline constexpr int kPopup = 2400;
inline constexpr int kLoot = 2500;
inline constexpr int kLoot2 = 2501;
inline constexpr int kCursorLayer = 2600;

// Children of the popup layer.
inline constexpr int kFriendBar = 2401;
inline constexpr int kShop = 2402;
inline constexpr int kToolMenu = 2403;
inline constexpr int kSparePopup = 2404;
inline constexpr int kTimerBar = 2405;
inline constexpr int kFeatureDialog = 2463;

// The child of the cursor layer.
inline constexpr int kCursor = 2601;

}  // namespace Tolvane::ContainerTag
