#pragma once

// The name of every notification of the game. A comment gives the posted object, if there is one.
namespace Tolvane::Notification {

// On SafeNotificationCenter: game flow and network.
inline constexpr char kGameLoaded[] = "MGameLoaded";                // the game scene layer
inline constexpr char kRunBackground[] = "MRunBackground";          // the game controller
inline constexpr char kRunForeground[] = "MRunForeground";          // the game controller
inline constexpr char kReloadGame[] = "MReloadGame";                // the network controller
inline constexpr char kReloginGame[] = "MReloginGame";              // the network controller
inline constexpr char kReloginSuccess[] = "MReloginSuccess";        // the reply's result
inline constexpr char kResendFail[] = "MResendFail";                // the command
inline constexpr char kServiceUnavailable[] = "MServiceUnavaible";  // the HTTP status
inline constexpr char kFriendListLoaded[] = "MFriendListLoaded";
inline constexpr char kRecommendFriendListLoaded[] = "MRecommendFriendListLoaded";
inline constexpr char kGlobalRankListSuccess[] = "MGlobalRankListSuccess";  // the rank list
inline constexpr char kUserShake[] = "MUserShake";                          // the tilt, an integer

// On SafeNotificationCenter: popups. Each carries the popup.
inline constexpr char kPopupClosed[] = "MPopupClosed";
inline constexpr char kModelPopupClosed[] = "MModelPopupClosed";
inline constexpr char kFriendBarOpened[] = "MFriendBarOpened";
inline constexpr char kFriendBarClosed[] = "MFriendBarClosed";
inline constexpr char kShopOpened[] = "MShopOpened";
inline constexpr char kShopClosed[] = "MShopClosed";

// On SafeNotificationCenter: accounts.
inline constexpr char kFBLogoutSuccess[] = "MFBLogoutSucess";
inline constexpr char kGPLogoutSuccess[] = "MGPLogoutSucess";

// Through NotificationQueueTS, so on SafeNotificationCenter one frame later.
inline constexpr char kModelPopupOpened[] = "MModelPopupOpened";  // the popup
inline constexpr char kPopupReloadCCBI[] = "MPopupReloadCCBI";    // the language cell
inline constexpr char kQuitGame[] = "MQuitGame";
inline constexpr char kNativeCallCpp[] = "SNSPlatform_nativeCallCpp";  // an array: type, data
inline constexpr char kFBLoginSuccess[] = "MFBLoginSucess";            // a BooleanObject
inline constexpr char kGPLoginSuccess[] = "MGPLoginSucess";            // a BooleanObject
inline constexpr char kFBShareSuccess[] = "MFBShareSuccess";           // a BooleanObject
inline constexpr char kFBRequestResult[] = "MFBRequestResult";         // an integer
inline constexpr char kFBGetUserId[] = "MFBGetUserId";                 // the user id, a text
inline constexpr char kGPGetUserId[] = "MGPGetUserId";                 // the user id, a text
inline constexpr char kFBConnectResult[] = "MFBFBConnectResult";       // a QVFacebookRequestResult
inline constexpr char kFBFriendsList[] = "MFBFriendsList";             // a QVFacebookRequestResult

// Through NotifyUtil: the model.
inline constexpr char kUpdatePlayerAccount[] = "UPDATEPLAYERACOUNT";
inline constexpr char kUpdateItemCount[] = "UPDATEITEMCNT";
inline constexpr char kSessionReplaced[] = "SESSION_REPLACED";  // a relogin has emptied the player and the session
inline constexpr char kWorkshopStateChange[] = "WORKSHOP_STATE_CHANGE";  // the new state, an integer

// Through NotifyUtil: tutorials.
inline constexpr char kNewbieTutorial[] = "NEW_TUTORIALNOTIFY";  // what happened, a text
inline constexpr char kFeatureGuide[] = "TUTORIALNOTIFY";        // what happened, a text
inline constexpr char kMoveGuideNpc[] = "QVTAMoveNpcNOTIFY";

// Through NotifyUtil: store channels and the device.
inline constexpr char kChannelLoginSucc[] = "channelLoginSucc";    // the user id, or "FAIL"
inline constexpr char kSwitchAccountSucc[] = "switchAccountSucc";  // the user id
inline constexpr char kPushTokenReceived[] = "IOSTOKENGET";

// Through NotifyUtil: a fixed building refreshes when the name of its static record is posted.
inline constexpr char kBoard[] = "Board";
inline constexpr char kPeddlersBox[] = "PeddlersBox";
inline constexpr char kThankLetterBox[] = "ThankLetterBox";
inline constexpr char kTradeShop[] = "TradeShop";
inline constexpr char kTrainStation[] = "TrainStation";
inline constexpr char kHomeHouse[] = "HomeHouse";

// Through NotifyUtil: map views.
inline constexpr char kNpcStateOver[] = "NPCSTATEOVER";
inline constexpr char kAddArrow[] = "addArrow";
inline constexpr char kTipClose[] = "tipclose";
inline constexpr char kCompleteScrollText[] = "COMPLETE_SCROLLTEXT";
inline constexpr char kRotate[] = "QVROTATENOTIFY";
inline constexpr char kChangeFarmState[] = "CHANGEFARMSTATE";

}  // namespace Tolvane::Notification
