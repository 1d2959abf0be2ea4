/*
 * Checks the engine's base layer without a scene: object lifetime, dictionaries, parsing,
 * notifications and saved defaults. Objects from create() are held by a pool until pool::drain(),
 * so the tests drain it by hand before they ask what is still alive. The defaults live on disk,
 * and their test first points the writable path at a temporary folder.
 */
#include <gmock/gmock.h>

#include "Core/Callback.h"
#include "Core/Files.h"
#include "Core/NotificationCenter.h"
#include "Core/PropertyList.h"
#include "Core/UserDefaults.h"
#include "Json/JsonNode.h"
#include "Support/Folders.h"
#include "Support/ProblemLog.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Objects, LiveUntilTheEndOfTheFrameUnlessHeld) {
    const WeakPtr<String> loose = String::create("loose");
    RefPtr<String> held = String::create("held");
    const WeakPtr<String> watched = held;
    EXPECT_TRUE(loose);

    pool::drain();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(watched);
    held.reset();
    EXPECT_FALSE(watched);
}

TEST(Objects, ACallbackOutlivesItsReleaseWhileItRuns) {
    RefPtr<Callback> callback;
    std::string seen;
    callback = Callback::create([&](Ref* argument) {
        // Since the drain, this variable is the one hold on the callback. The lines after the
        // reset still use the captures and the argument, so execute() has to keep both alive until
        // the lambda returns.
        callback.reset();
        seen = textOf(argument);
    });
    callback->setArgument(String::create("wheat"));
    pool::drain();

    callback->execute();
    EXPECT_EQ(seen, "wheat");
}

TEST(Dictionaries, KeepTheOrderOfInsertionAtAnySize) {
    for (const int size : {3, 200}) {
        Dictionary* dictionary = Dictionary::create();
        for (int key = size; key > 0; --key) dictionary->setInt(key, key * 2);
        dictionary->remove(2);
        // Writing to a key that is there keeps its place: for size 3 the keys go 3, 2, 1, then 3,
        // 1, and "3" stays in front.
        dictionary->setText(size, "again");

        EXPECT_EQ(dictionary->keys().front(), std::to_string(size));
        EXPECT_EQ(dictionary->keys().back(), "1");
        EXPECT_EQ(dictionary->intValue("1"), 2);
        EXPECT_EQ(dictionary->text(2), "");
        EXPECT_EQ(dictionary->section("none").intValue("deeper"), 0);
    }
}

TEST(Parsing, ReadsTheLeadingNumberAndNeverOverflows) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"null", 0}, {" 12abc", 12}, {"1.9", 1}, {"-7", -7}, {"99999999999", 2147483647},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(toInt(text), number) << text;
    EXPECT_FALSE(parseInt("12abc"));
}

TEST(Json, KeepsOrderRepeatedNamesAndDigits) {
    // The last number is too large for a signed 64-bit integer and has more digits than a double
    // keeps, so numbers must be carried as their text; so must the final zero of 1.50.
    const std::string document = R"({"b":1.50,"a":[null,true,"x\"y"],"b":12345678901234567890})";
    EXPECT_EQ(JsonNode::parse(document).value().write(), document);
    EXPECT_FALSE(JsonNode::parse(R"({"a":1)"));
    EXPECT_FALSE(JsonNode::parse(std::string(100000, '[')));
}

TEST(PropertyLists, GiveScalarsAsTextsAndNameAMalformedFile) {
    const auto list = parsePropertyList(
        "<plist><dict><key>n</key><integer>4</integer><key>l</key><array><true/></array></dict></plist>", "good");
    EXPECT_EQ(list->text("n"), "4");
    EXPECT_EQ(list->array("l")->text(0), "1");

    const support::ProblemLog problems;
    EXPECT_FALSE(parsePropertyList("<plist><dict>", "cut.plist"));
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("cut.plist")));
}

TEST(Notifications, ObserversMayComeAndGoDuringAPost) {
    NotificationCenter* centre = NotificationCenter::shared();
    RefPtr<Ref> first = makeRef<Ref>(), removed = makeRef<Ref>(), freed = makeRef<Ref>(), last = makeRef<Ref>();
    std::string calls;
    const auto listen = [&](Ref* observer, const char* name, std::function<void()> call) {
        centre->addObserver(observer, call, name);
    };
    listen(first, "rain", [&] {
        calls += "first ";
        centre->removeObserver(first, "rain");
        centre->removeObserver(removed, "rain");
        freed.reset();
        centre->postNotification("thunder");
    });
    listen(removed, "rain", [&] { calls += "removed "; });
    listen(freed, "rain", [&] { calls += "freed "; });
    listen(last, "rain", [&] { calls += "last"; });
    listen(last, "rain", [&] { calls += " twice"; });
    listen(last, "thunder", [&] { calls += "nested "; });

    centre->postNotification("rain");
    // The nested post runs to its end inside the first handler. The removed and the freed observer
    // are passed over though the post had begun, and the second listening of "last" to "rain" adds
    // no call.
    EXPECT_EQ(calls, "first nested last");
}

TEST(Defaults, SurviveARestartAndADamagedFileIsKeptAside) {
    const support::TempFolder folder;
    files::setWritablePath(folder.path());
    UserDefaults::shared()->setInt("volume", 7);
    purgeAllShared();
    EXPECT_EQ(UserDefaults::shared()->getInt("volume"), 7);

    // Purging makes the next shared() read the file again. It comes before the write, or the value
    // 7 in memory would answer and the damaged text go unread.
    purgeAllShared();
    const std::string path = folder.path() + UserDefaults::kFileName;
    files::write(path, "{\"volume\":");
    const support::ProblemLog problems;
    EXPECT_EQ(UserDefaults::shared()->getInt("volume", -1), -1);
    EXPECT_EQ(files::read(path + ".damaged"), "{\"volume\":");
}

}  // namespace
}  // namespace engine
