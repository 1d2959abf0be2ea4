// The native methods of the app's Java classes. Each converts its arguments and calls a plain function.

#include <jni.h>

#include "Core/Files.h"
#include "Ext/JavaClass.h"
#include "Ext/NativeEntry.h"
#include "Input/Input.h"
#include "Java/JniBackend.h"
#include "Java/JniConvert.h"

using namespace engine;
using namespace Tolvane;
using jni::toText;

namespace {

// A list of FBFriendPoj. Only a store channel's friends come with a picture and a score.
std::vector<native::Friend> toFriends(JNIEnv* env, jobject list,
                                      std::vector<std::string> properties = {"Userid", "Username"}) {
    // The order of the properties fixes the columns of a row: user id, name, then picture and
    // score where they are asked for.
    std::vector<native::Friend> friends;
    for (std::vector<std::string>& row :
         jni::toBeanList(env, list, JavaClass::kFBFriendPoj, std::move(properties)).rows) {
        // Rows with only two properties get empty texts for picture and score, so that the indexes
        // 2 and 3 below exist.
        row.resize(4);
        friends.push_back({row[0], row[1], row[2], row[3]});
    }
    return friends;
}

// Three arrays with one element a finger.
std::vector<native::Pointer> toPointers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // JNI array calls must not be given null, so a missing array means no pointers at all.
    if (!ids || !xs || !ys) return {};
    // The shortest array sets the count: 3 ids with 2 xs and 3 ys give 2 pointers. Reading beyond
    // an array's end would raise a Java exception.
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<native::Pointer> pointers;
    for (jsize i = 0; i < count; ++i) {
        jint id = 0;
        // The reference is good only until the next emplace_back(), which may move the elements,
        // so it is not kept beyond this pass.
        native::Pointer& pointer = pointers.emplace_back();
        // Copies one element into native memory, so there is no array to release afterwards. The
        // id goes through a jint because JNI writes to that exact type.
        env->GetIntArrayRegion(ids, i, 1, &id);
        env->GetFloatArrayRegion(xs, i, 1, &pointer.x);
        env->GetFloatArrayRegion(ys, i, 1, &pointer.y);
        pointer.id = id;
    }
    return pointers;
}

}  // namespace

extern "C" {

// The virtual machine calls this once when it loads the library, before Java can call the entries
// below. The backend is static because Java::setBackend() is given its address, which has to
// outlive this function. The result is the JNI version that the library needs.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    static JniBackend backend(machine);
    Java::setBackend(&backend);
    return JNI_VERSION_1_6;
}

// com.virevozo.velmoria.engine.Surface: the GL view, on its own thread.

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeSetFolders(JNIEnv* env, jclass, jstring content,
                                                                          jstring writable) {
    files::setSearchPaths({toText(env, content)});
    files::setWritablePath(toText(env, writable));
}

// Java finds such a function by its exported name, which spells out package, class and method.
// Renaming any of these on the Java side breaks the link, and that shows only when the method is
// called.
JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    native::surfaceCreated(width, height);
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeResize(JNIEnv*, jclass, jint width, jint height) {
    native::surfaceResized(width, height);
}

// The time since the last frame comes from Java in seconds, and the answer of native::advance()
// goes back as it is.
JNIEXPORT jboolean Java_com_virevozo_velmoria_engine_Surface_nativeRender(JNIEnv*, jclass, jdouble elapsedSeconds) {
    return native::advance(elapsedSeconds);
}

JNIEXPORT jboolean Java_com_virevozo_velmoria_engine_Surface_nativeHasEnded(JNIEnv*, jclass) {
    return native::hasEnded();
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeOnPause(JNIEnv*, jclass) {
    native::pause();
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeOnResume(JNIEnv*, jclass) {
    native::resume();
}

// The three arrays run in parallel: element i of each describes the same finger. If one is null,
// an empty list is passed on.
JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeTouchesBegin(JNIEnv* env, jclass, jintArray ids,
                                                                            jfloatArray xs, jfloatArray ys) {
    native::touchesBegan(toPointers(env, ids, xs, ys));
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                           jfloatArray xs, jfloatArray ys) {
    native::touchesMoved(toPointers(env, ids, xs, ys));
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeTouchesEnd(JNIEnv* env, jclass, jintArray ids,
                                                                          jfloatArray xs, jfloatArray ys) {
    native::touchesEnded(toPointers(env, ids, xs, ys));
}

// Takes no arrays, so a cancel applies to the touches as a whole and not to single fingers.
JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeTouchesCancel(JNIEnv*, jclass) {
    input::touchesCancelled();
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeBackKey(JNIEnv*, jclass) {
    input::backKeyPressed();
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeAccelerate(JNIEnv*, jclass, jfloat x, jfloat y,
                                                                          jfloat z) {
    // The braces build the argument from the three axes in the order x, y, z.
    input::accelerated({x, y, z});
}

JNIEXPORT jboolean Java_com_virevozo_velmoria_engine_Surface_nativeWantsText(JNIEnv*, jclass) {
    return input::wantsText();
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeEnterText(JNIEnv* env, jclass, jstring text) {
    input::textEntered(toText(env, text));
}

// Kept apart from nativeEnterText, since an input method may still replace text that is being
// composed.
JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeComposeText(JNIEnv* env, jclass, jstring text) {
    input::textComposed(toText(env, text));
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeBackspaceKey(JNIEnv*, jclass) {
    input::backspacePressed();
}

JNIEXPORT void Java_com_virevozo_velmoria_engine_Surface_nativeReturnKey(JNIEnv*, jclass) {
    input::returnPressed();
}

// The rest may be called on any thread.

// com.virevozo.velmoria.Main

JNIEXPORT void Java_com_virevozo_velmoria_Main_nativePostNotification(JNIEnv* env, jclass, jstring name) {
    // A jstring is a local reference, valid only during this call and on this thread. Converting
    // it first gives the game text that it can keep or hand to another thread.
    native::postNotification(toText(env, name));
}

// com.virevozo.velmoria.Pay

JNIEXPORT jboolean Java_com_virevozo_velmoria_Pay_nativePaySuccess(JNIEnv* env, jclass, jstring orderId,
                                                                   jstring productId, jstring method, jstring currency,
                                                                   jstring, jint, jint, jstring purchaseData,
                                                                   jstring signature) {
    // The unnamed string and the two numbers are not used, but must stay in the signature: the
    // exported name does not encode the arguments, so without them purchaseData and signature
    // would be read from the wrong places. The six texts are matched by position, and the compiler
    // would not notice two of them swapped.
    native::paySuccess({toText(env, orderId), toText(env, productId), toText(env, method), toText(env, currency),
                        toText(env, purchaseData), toText(env, signature)});
    // Says only that the data was handed on; paySuccess() reports nothing back here.
    return JNI_TRUE;
}

JNIEXPORT jboolean Java_com_virevozo_velmoria_Pay_nativeFortumoPaySuccess(JNIEnv* env, jclass, jint status,
                                                                          jstring result) {
    // The status goes on unchanged, and Java gets true whatever its value.
    native::fortumoPaySuccess(status, toText(env, result));
    return JNI_TRUE;
}

// com.virevozo.velmoria.util.FBUtil, which speaks for the store channels too.

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeCallCpp(JNIEnv* env, jclass, jstring type, jstring data) {
    // Both parts stay plain text here; telling the types apart is left to
    // native::channelMessage().
    native::channelMessage(toText(env, type), toText(env, data));
}

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeSetIsLogin(JNIEnv*, jclass, jboolean loggedIn) {
    native::facebookLoginChanged(loggedIn);
}

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeShareSuccess(JNIEnv*, jclass, jboolean shared) {
    native::facebookShared(shared);
}

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeSetFBUid(JNIEnv* env, jclass, jstring uid) {
    native::facebookUserId(toText(env, uid));
}

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeSetRequestResult(JNIEnv*, jclass, jint result) {
    native::facebookRequestResult(result);
}

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeFeedSuccess(JNIEnv* env, jclass, jstring type,
                                                                        jint status) {
    // The type travels with the status so that the receiver can tell which feed the result belongs
    // to.
    native::facebookFeedResult(toText(env, type), status);
}

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeSendFBMeAndFriendsList(JNIEnv* env, jclass, jstring uid,
                                                                                   jstring name, jobject friends) {
    // Uses the default properties, so these friends have an empty picture and score.
    native::facebookProfileAndFriends(toText(env, uid), toText(env, name), toFriends(env, friends));
}

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeSendFriendsList(JNIEnv* env, jclass, jobject friends) {
    native::facebookFriends(toFriends(env, friends));
}

JNIEXPORT void Java_com_virevozo_velmoria_util_FBUtil_nativeSendQHFriendsList(JNIEnv* env, jclass, jobject friends) {
    // Asks for all four properties, in the order in which toFriends() fills a Friend. The score
    // stays text, like the other columns.
    native::channelFriends(toFriends(env, friends, {"Userid", "Username", "Picture", "Score"}));
}

// com.virevozo.velmoria.util.MyGooglePlusUtil

JNIEXPORT void Java_com_virevozo_velmoria_util_MyGooglePlusUtil_nativeSetIsLogin(JNIEnv*, jclass, jboolean loggedIn) {
    native::googlePlusLoginChanged(loggedIn);
}

JNIEXPORT void Java_com_virevozo_velmoria_util_MyGooglePlusUtil_nativeSetGPlusUid(JNIEnv* env, jclass, jstring uid) {
    // Login state and user id arrive in separate calls, as they do for Facebook, and nothing here
    // ties their order.
    native::googlePlusUserId(toText(env, uid));
}

}  // extern "C"
