#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every way into the library. The JNI entry points convert their arguments and call these; the desktop host calls
// them directly.
namespace Tolvane::native {

// The app's life, on the GL thread.

// The surface was created: the first call launches the app, a later one rebuilds what the lost GL context held.
void init(int width, int height);
// Runs one frame of the game, and says whether the app goes on.
bool frame();
void pause();
void resume();

// Input, on the GL thread.

// In pixels from the surface's top-left corner.
struct Pointer {
    std::int64_t id = 0;
    float x = 0;
    float y = 0;
};

void touchesBegan(const std::vector<Pointer>& pointers);
void touchesMoved(const std::vector<Pointer>& pointers);
void touchesEnded(const std::vector<Pointer>& pointers);
void touchesCancelled();
void backKey();
void accelerated(float x, float y, float z);  // in units of g

bool wantsText();  // whether the keyboard should be up
void textEntered(const std::string& text);
void textComposed(const std::string& text);
void backspaceKey();
void returnKey();

// The Java side's answers, from any thread. Each takes effect on the main loop, in the next frame.

void postNotification(const std::string& name);

// `data` is "FAIL" when the store's kit failed.
void channelMessage(const std::string& type, const std::string& data);

struct Payment {
    std::string orderId;
    std::string productId;
    std::string method;  // "pay_self" for our own payment service, anything else for Google Play
    std::string currency;
    std::string purchaseData;
    std::string signature;
};

void paySuccess(Payment payment);
void fortumoPaySuccess(int status, std::string result);

struct Friend {
    std::string uid;
    std::string name;
    std::string picture = {};
    std::string score = {};
};

void facebookLoginChanged(bool loggedIn);
void facebookUserId(const std::string& uid);
void facebookShared(bool shared);
void facebookRequestResult(int result);
void facebookFeedResult(const std::string& type, int status);
void facebookProfileAndFriends(const std::string& uid, const std::string& name, const std::vector<Friend>& friends);
void facebookFriends(const std::vector<Friend>& friends);
void channelFriends(const std::vector<Friend>& friends);
void googlePlusLoginChanged(bool loggedIn);
void googlePlusUserId(const std::string& uid);

}  // namespace Tolvane::native
