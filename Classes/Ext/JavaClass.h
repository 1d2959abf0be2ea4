/*
 * Names Java classes in the form that JNI lookups take, with slashes for dots:
 * com.virevozo.velmoria.Pay becomes com/virevozo/velmoria/Pay. They are resolved at run time, so a
 * class renamed or moved in Java needs the same change here, which the compiler cannot check.
 */
#pragma once

// The classes of the app's Java side that the game calls.
namespace Tolvane::JavaClass {

inline constexpr char kMain[] = "com/virevozo/velmoria/Main";
inline constexpr char kPay[] = "com/virevozo/velmoria/Pay";
inline constexpr char kCommonUtil[] = "com/virevozo/velmoria/util/CommonUtil";
inline constexpr char kDeviceUtil[] = "com/virevozo/velmoria/util/DeviceUtil";
inline constexpr char kFBFriendPoj[] = "com/virevozo/velmoria/util/FBFriendPoj";
inline constexpr char kFBUtil[] = "com/virevozo/velmoria/util/FBUtil";
// The Java class has a longer name than the constant.
inline constexpr char kGooglePlusUtil[] = "com/virevozo/velmoria/util/MyGooglePlusUtil";
inline constexpr char kNotifyUtil[] = "com/virevozo/velmoria/util/NotifyUtil";
inline constexpr char kCppCallJava[] = "com/virevozo/velmoria/helper/CppCallJava";
inline constexpr char kDevice[] = "com/virevozo/velmoria/helper/Device";
inline constexpr char kEngineHelper[] = "com/virevozo/velmoria/engine/EngineHelper";

// The older interface, which only SysUtilies speaks.
inline constexpr char kOldJni[] = "com/virevozo/velmoria/Jni";
// Lies under another root package than the rest.
inline constexpr char kOldFBUtil[] = "com/qorv/kestra/sns/FBUtil";

}  // namespace Tolvane::JavaClass
