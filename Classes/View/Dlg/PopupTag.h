/*
 * Gives each popup one number that QVPopup uses twice when it adds a layout to the container. As z
 * order, the higher number covers the lower one, and among equal numbers the one added later lies
 * on top. As a tag, it is what the attached node can be looked up by until the popup closes.
 * Changing a number therefore changes what covers what, and QVPopup also picks sounds and a
 * notification by some of them.
 */
#pragma once

#include "View/Layer/ContainerTag.h"

// A popup's child tag and z order in its container. Several popups share a number, and those not named here have 0.
namespace Tolvane::PopupTag {

// The default of QVPopup's constructor; as a z order it lies under all the dialogs below.
inline constexpr int kNone = 0;

// Not modal.
inline constexpr int kHud = ContainerTag::kHud;
inline constexpr int kFriendBar = ContainerTag::kFriendBar;
inline constexpr int kShop = ContainerTag::kShop;
// Among popups that are not modal, this one and kSpareToolMenu open with the sound "ClickTip".
inline constexpr int kToolMenu = ContainerTag::kToolMenu;
inline constexpr int kSpareToolMenu = ContainerTag::kSparePopup;
inline constexpr int kTimerBar = ContainerTag::kTimerBar;

// Dialogs.
inline constexpr int kNewspaper = 2406;
inline constexpr int kWarn = 2408;
inline constexpr int kOrderCar = 2409;
inline constexpr int kRecharge = 2410;
inline constexpr int kConfirm = 2411;
inline constexpr int kRenameFarm = 2413;
inline constexpr int kSetting = 2414;
inline constexpr int kTicket = 2416;
inline constexpr int kLevelUp = 2417;
inline constexpr int kChangePortrait = 2418;
inline constexpr int kAddFriend = 2419;
inline constexpr int kAchievement = 2420;
inline constexpr int kLoginEve = 2421;
inline constexpr int kTrade = 2422;
inline constexpr int kTrainOrder = 2422;
// A modal popup with this number opens with "ChestOpen" instead of "PopUpOpen"; kCashChest does
// not.
inline constexpr int kChest = 2424;
inline constexpr int kCashChest = 2425;
inline constexpr int kStorageFull = 2427;
inline constexpr int kNpcOrder = 2430;
inline constexpr int kNewAnimal = 2433;
inline constexpr int kStorage = 2433;
inline constexpr int kTradeInfo = 2434;
inline constexpr int kTradeSelect = 2435;
// A modal popup with this number does not post kModelPopupOpened. In the same container, dialogs
// up to 2435 lie under it and those from 2437 over it.
inline constexpr int kLoadScreen = 2436;
inline constexpr int kEnvelope = 2437;
inline constexpr int kPeddlerChoose = 2437;
inline constexpr int kPeddlerBuyTimes = 2438;
inline constexpr int kPeddlerBack = 2439;
inline constexpr int kPeddlerBegin = 2440;
inline constexpr int kPeddlerRest = 2441;
inline constexpr int kEnlargeHome = 2442;
inline constexpr int kCashDiscount = 2443;
inline constexpr int kNewAnimalChoose = 2444;
inline constexpr int kNewAnimalConfirm = 2445;
inline constexpr int kFansActivity = 2447;
inline constexpr int kFirstCharge = 2448;
inline constexpr int kEnergyBuy = 2449;
inline constexpr int kThanksLetter = 2450;
inline constexpr int kFreeGiftBox = 2451;
inline constexpr int kNewMail = 2451;
inline constexpr int kGlobalActivity = 2452;
inline constexpr int kUpgradeInfo = 2452;
// This and the next five share 2454, so a lookup by tag cannot tell them apart if two are in one
// container.
inline constexpr int kCharmIntro = 2454;
inline constexpr int kCircusBoss = 2454;
inline constexpr int kFbReward = 2454;
inline constexpr int kHerdingDog = 2454;
inline constexpr int kNextDayLogin = 2454;
inline constexpr int kVersionUpdate = 2454;
inline constexpr int kCircus = 2455;
inline constexpr int kSpecialTree = 2455;
inline constexpr int kChestNotFound = 2456;
inline constexpr int kSpecialForest = 2456;
inline constexpr int kAnimalBook = 2457;
inline constexpr int kGetPigEffects = 2460;
inline constexpr int kDiscount = 2461;
inline constexpr int kShowAnimal = 2462;
inline constexpr int kRainbowHorse = 2462;
inline constexpr int kWishWellUnlock = 2462;
inline constexpr int kNewbieIntro = 2463;
// One above kRainbowHorse, so it covers that dialog when both are in one container.
inline constexpr int kRainbowHorse2 = 2463;
inline constexpr int kWishWellVow = 2463;
inline constexpr int kLevelOpen = 2464;
// Above kPeddlerBegin, whose dialog has a button that opens the intro: the greeting cannot cover
// it.
inline constexpr int kPeddlerIntro = 2466;
inline constexpr int kMerchants = 2502;

// Pages inside a dialog; the others carry their dialog's tag.
inline constexpr int kSpecialItem = 2506;
inline constexpr int kAdvertiseItem = 2606;

}  // namespace Tolvane::PopupTag
