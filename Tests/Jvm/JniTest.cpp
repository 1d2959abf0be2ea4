/*
 * Runs the game's library against a real Java virtual machine loaded at run time, and checks calls
 * in both directions. VirtualMachine starts the machine and turns whatever it prints into a test
 * failure, so a JNI misuse that it reports fails the test. The one test starts the game, then the
 * machine, and then has Java load the library, an order that the later calls depend on. After that
 * it goes through device facts, text, lists, payments, touches and pauses, often reading the
 * clipboard to see what the Java side did.
 */
#include <dlfcn.h>
#include <jni.h>

#include <cstdio>

#include "Controller/QVPayController.h"
#include "Ext/JavaClass.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Ext/WebView.h"
#include "Java/Java.h"
#include "Java/JniBackend.h"
#include "Model/QVGameSession.h"
#include "Support/Folders.h"
#include "Support/Scenario.h"
#include "Util/QVFacebookRequestResult.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/Help/QVHelpLayer.h"
#include "View/Dlg/Shop/ShopUI.h"

namespace {

using namespace support;
using namespace Tolvane;

// A real virtual machine, checking every JNI call, with the classes of this folder. A process can have only one.
class VirtualMachine {
public:
    // If the library cannot be opened, env stays null, which the test asserts on before using
    // Java.
    VirtualMachine() {
        void* library = dlopen((buildFolder() + "libjvm.so").c_str(), RTLD_NOW);
        if (!library) return;
        std::string classPath = "-Djava.class.path=" + buildFolder() + "java-side";
        std::string words[] = {classPath, "-Xcheck:jni", "-Xint", "-Xmx32m", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
        std::string hook = "vfprintf";
        // JavaVMOption wants writable char pointers and does not own them, so hook and words have
        // to live until the machine is created. The "vfprintf" option carries its function in the
        // second member.
        std::vector<JavaVMOption> options = {{hook.data(), reinterpret_cast<void*>(&print)}};
        for (std::string& word : words) options.push_back({word.data(), nullptr});

        // JNI_FALSE makes the machine refuse an option it does not know instead of skipping it.
        JavaVMInitArgs arguments = {JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        // decltype only borrows the function's type; the address comes from dlsym, so the test
        // needs no link to the Java library.
        const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
        create(&machine, reinterpret_cast<void**>(&env), &arguments);
    }
    ~VirtualMachine() {
        // The backend is dropped first, so that no call goes through a machine that is already
        // destroyed.
        Java::setBackend(nullptr);
        if (machine) machine->DestroyJavaVM();
    }

    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;

private:
    // The machine speaks only to complain.
    static jint print(FILE*, const char* format, va_list arguments) {
        char line[1024];
        // A longer message is cut to 1,023 characters, but the length returned is the full one, as
        // vfprintf would report.
        const int length = std::vsnprintf(line, sizeof line, format, arguments);
        ADD_FAILURE() << line;
        return length;
    }
};

class Jni : public Scenario {};

TEST_F(Jni, TheLibraryTalksToARealVirtualMachineBothWays) {
    game.start({.channel = "huawei"});
    VirtualMachine java;
    ASSERT_TRUE(java.env);
    // Loading the library makes it choose JNI.
    ASSERT_TRUE(JniBackend(java.machine)
                    .invoke({JavaClass::kMain, "load", "(Ljava/lang/String;)V", {buildFolder() + "libvelmoria.so"}}));

    // Facts of each type, a null, a missing method, a missing class and an exception.
    EXPECT_EQ(QVDevice::getLanguage(), "en");
    EXPECT_EQ(QVDevice::getVersionCode(), 42);
    EXPECT_EQ(QVDevice::getScaledTouchSlop(), 12.5f);
    EXPECT_FALSE(QVDevice::isBackgroundToForeground());
    EXPECT_EQ(QVDevice::getDeviceUid(), "");
    EXPECT_EQ(QVDevice::getOSVersion(), "Android-");
    EXPECT_FALSE(Java::call(JavaClass::kCommonUtil, "openUrl", "https://velmoria.example"));
    game.expectProblem("getVersionName threw");
    EXPECT_EQ(QVDevice::getVersionName(), "");

    QVDevice::clipboardSetText("é农🌾");
    // The three characters take 2 + 3 + 4 bytes in UTF-8 and four UTF-16 units, as the last needs
    // a surrogate pair. A count of 3 is therefore in code points.
    EXPECT_EQ(Java::ask<int>(JavaClass::kDevice, "clipboardLength"), 3);
    EXPECT_EQ(QVDevice::clipboardGetText(), "é农🌾");

    WebViewImpl({}, {}).loadUrl("faq");
    EXPECT_EQ(QVDevice::clipboardGetText(), "page faq");

    // A list goes over and comes back from another thread.
    RefPtr<QVFacebookRequestResult> friends;
    const RefPtr<Ref> observer = makeRef<Ref>();
    SafeNotificationCenter::shared()->addObserver(
        observer.get(), [&](Ref* result) { friends = dynamic_cast<QVFacebookRequestResult*>(result); },
        Notification::kFBFriendsList);
    QVUtilies::postFBSelectedFriendList(std::vector<std::string>(100, "7"), "Come and see");
    // Still null here: the answer is handed over only in the next step of the main loop.
    EXPECT_FALSE(friends);
    game.step();
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->getFriendList().size(), 100u);
    EXPECT_EQ(friends->getFriendList().back().getUserName(), "🐄 7");

    // A channel message and a payment from other threads wait for the main loop.
    const int coins = game.coins();
    QVUtilies::sendMessage0("250");
    EXPECT_EQ(game.coins(), coins);
    game.step();
    EXPECT_EQ(game.coins(), coins + 250);

    const int cash = game.cash();
    const RechargePriceRow pack = gameSession()->rechargeCash.at(0);
    QVPayController::shared()->purchase(pack.productId());
    EXPECT_TRUE(game.sent("GooglePayCmd").empty());
    game.settle();
    EXPECT_EQ(game.lastSent("GooglePayCmd")["paysignature"].toText(), "signed");
    EXPECT_EQ(game.lastSent("GooglePayCmd")["currency"].toText(), "EUR");
    EXPECT_EQ(game.cash(), cash + toInt(pack.amount()));
    EXPECT_EQ(QVDevice::clipboardGetText(), "consumed " + pack.productId());

    // The GL view's finger, in pixels from the top-left corner, opens the shop; its back key closes a dialog.
    constexpr char kSurface[] = "com/virevozo/velmoria/engine/Surface";
    const Point shopButton = game.pointOf(game.find("shopBtn"));
    // The game measures y upwards and the view downwards, so a button at y = 100 is touched at
    // 668.
    const float x = shopButton.x, y = 768 - shopButton.y;
    ASSERT_TRUE(Java::call(kSurface, "down", x, y));
    game.step();
    // The finger drifts two pixels each way, and the shop must open all the same.
    Java::call(kSurface, "move", x + 2, y + 2);
    game.step();
    Java::call(kSurface, "up", x + 2, y + 2);
    game.settle();
    EXPECT_TRUE(game.popup<ShopUI>());
    game.closePopups();
    game.show(QVHelpLayer::shared());
    Java::call(kSurface, "back");
    game.settle();
    EXPECT_FALSE(game.popup());

    // Its pauses send the game into the background and back.
    std::vector<std::string> heard;
    for (const char* name : {Notification::kRunBackground, Notification::kRunForeground}) {
        SafeNotificationCenter::shared()->addObserver(
            observer.get(), [&heard, name](Ref*) { heard.push_back(name); }, name);
    }
    Java::call(kSurface, "pause");
    Java::call(kSurface, "resume");
    // No step comes between the pauses and this check, so both notices must arrive within the Java
    // calls, in this order.
    EXPECT_THAT(heard, testing::ElementsAre(Notification::kRunBackground, Notification::kRunForeground));
    EXPECT_EQ(Java::ask<bool>(kSurface, "hasEnded"), false);

    // The exception thrown by getVersionName must not be left pending.
    EXPECT_FALSE(java.env->ExceptionCheck());
    // Asked last, so that the count covers all the calls above.
    EXPECT_EQ(Java::ask<int>(JavaClass::kDevice, "countLeaks"), 0);
}

}  // namespace
