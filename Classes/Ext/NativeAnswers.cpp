#include "Controller/QVGameController.h"
#include "Controller/QVPayController.h"
#include "Ext/BooleanObject.h"
#include "Ext/NativeEntry.h"
#include "Ext/NotificationQueueTS.h"
#include "Ext/Notifications.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "SNS/SNSIChannel.h"
#include "Util/QVFacebookRequestResult.h"

// These run on Java's threads, so they make their objects with makeRef() and touch nothing but the queue.
namespace Tolvane::native {
namespace {

constexpr char kRunTask[] = "MRunNativeTask";
constexpr char kOwnPaymentService[] = "pay_self";

// Runs the callbacks that other threads send through the queue.
class TaskRunner : public Shared<TaskRunner> {
public:
    bool init() override {
        SafeNotificationCenter::sharedNotificationCenter()->addObserver(this, &TaskRunner::run, kRunTask);
        return true;
    }

private:
    void run(Callback* task) {
        if (task) task->execute();
    }
};

void post(const std::string& name, const RefPtr<Ref>& object) {
    NotificationQueueTS::postIfOpen(name, object);
}

void runOnMainLoop(std::function<void()> task) {
    post(kRunTask, makeRef<Callback>(
                       nullptr, [task = std::move(task)](Ref*) { task(); }, nullptr));
}

RefPtr<QVFacebookRequestResult> resultOf(const std::vector<Friend>& friends) {
    RefPtr<QVFacebookRequestResult> result = makeRef<QVFacebookRequestResult>();
    for (const Friend& entry : friends) result->addFriend(entry.uid, entry.name, entry.picture, entry.score);
    return result;
}

}  // namespace

void acceptAnswers() {
    NotificationQueueTS::shared();
    TaskRunner::shared();
}

void postNotification(const std::string& name) {
    post(name, nullptr);
}

void channelMessage(const std::string& type, const std::string& data) {
    logDebug("------nativeCallCpp jni: {} {}-----", type, SNSIChannel::describe(data));
    const RefPtr<Array> message = makeRef<Array>();
    message->add(makeRef<String>(type));
    message->add(makeRef<String>(data));
    post(Notification::kNativeCallCpp, message);
}

void paySuccess(Payment payment) {
    runOnMainLoop([payment = std::move(payment)] {
        QVPayController* controller = QVPayController::shared();
        if (payment.method == kOwnPaymentService) {
            controller->checkDarloPayStatus(payment.orderId + ',' + payment.method + ',' + payment.productId);
        } else {
            controller->sendPayInfo(payment.signature, payment.purchaseData, payment.currency);
        }
    });
}

void fortumoPaySuccess(int status, std::string result) {
    runOnMainLoop([status, result = std::move(result)] { QVPayController::shared()->sendPayInfo(status, result); });
}

void facebookLoginChanged(bool loggedIn) {
    post(Notification::kFBLoginSuccess, makeRef<BooleanObject>(loggedIn));
}

void facebookUserId(const std::string& uid) {
    post(Notification::kFBGetUserId, makeRef<String>(uid));
}

void facebookShared(bool shared) {
    post(Notification::kFBShareSuccess, makeRef<BooleanObject>(shared));
}

void facebookRequestResult(int result) {
    post(Notification::kFBRequestResult, makeRef<Integer>(result));
}

void facebookFeedResult(const std::string& type, int status) {
    if (type.empty()) return;
    runOnMainLoop(
        [type, status] { QVGameController::shared()->statAction("fbshare type={} status={}", type, status); });
}

void facebookProfileAndFriends(const std::string& uid, const std::string& name, const std::vector<Friend>& friends) {
    const RefPtr<QVFacebookRequestResult> result = resultOf(friends);
    result->setUserID(uid);
    result->setUserName(name);
    post(Notification::kFBConnectResult, result);
}

void facebookFriends(const std::vector<Friend>& friends) {
    post(Notification::kFBFriendsList, resultOf(friends));
}

void channelFriends(const std::vector<Friend>& friends) {
    logDebug("------arr in size  :  {}-------", friends.size());
    runOnMainLoop([result = resultOf(friends)] { gameSession()->addChannalFriendList(result); });
}

void googlePlusLoginChanged(bool loggedIn) {
    post(Notification::kGPLoginSuccess, makeRef<BooleanObject>(loggedIn));
}

void googlePlusUserId(const std::string& uid) {
    post(Notification::kGPGetUserId, makeRef<String>(uid));
}

}  // namespace Tolvane::native
