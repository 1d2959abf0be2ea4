#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every way into the library. The JNI entry points convert their arguments and call these; the desktop host calls
// them directly.
namespace Tolvane::native {

// The app's life, on the GL thread.

// A GL context is current. The first one launches the app; a later one gets back what the lost one held.
void surfaceCreated(int width, int height);
void surfaceResized(int width, int height);
// The two halves of a launch, for a host that does not draw: the engine made ready, and the game started on it.
void setUp(int width, int height);
void launch();

// Runs the frames that the elapsed time has made due, and says whether one was drawn.
bool advance(double elapsedSeconds);
// The game has asked to quit.
bool hasEnded();
void pause();
void resume();
// Ends the app; it can then be launched again.
void shutDown();

// Touches, on the GL thread. Other input needs no conversion, and goes straight to Input/Input.h.

// In pixels from the surface's top-left corner.
struct Pointer {
    std::int64_t id = 0;
    float x = 0;
    float y = 0;
};

void touchesBegan(const std::vector<Pointer>& pointers);
void touchesMoved(const std::vector<Pointer>& pointers);
void touchesEnded(const std::vector<Pointer>& pointers);

// The Java side's answers, from any thread. Each takes effect on the main loop, in the next frame.

// On the GL thread, as part of setUp(); answers that come earlier are dropped.
void acceptAnswers();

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
