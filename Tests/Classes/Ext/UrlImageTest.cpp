/*
 * Tests loading pictures by URL against a real HTTP server on the loopback address. Requests go
 * through the shared image cache, which downloads a picture, keeps it as a file and answers the
 * waiting callbacks; the URL sprites are built on top of it. The server runs on its own thread,
 * while the answers arrive during the scheduler update in `finishDownloads`. A test therefore asks
 * first, finishes the downloads and only then looks at `answers`.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>

#include <csignal>
#include <random>
#include <thread>

#include "Core/Clock.h"
#include "Ext/QVUrlImageCache.h"
#include "Ext/QVUrlSprite.h"
#include "Http/HttpClient.h"
#include "Render/Image.h"
#include "Support/DataFolder.h"

using namespace Tolvane;
using namespace testing;

namespace {

using engine::Ref;  // not the matcher

class UrlImages : public Test {
protected:
    static constexpr Size kFaceSize{5, 3};

    UrlImages() {
        // The clock counts milliseconds and `seconds` is the test's own, so days can pass without
        // waiting.
        Clock::setSource([this] { return seconds * 1000; });
        // The two pictures differ in size, so a sprite's size tells which of them it shows.
        Image::createBlank(5, 3)->saveToFile(data.path() + "face.png");
        Image::createBlank(2, 2)->saveToFile(data.path() + "default.png");
        const RefPtr<Image> noise = Image::createBlank(64, 64);
        // Random bytes hardly compress, which keeps this file well above the 1024 bytes that a
        // later test allows. The fixed seed makes it the same in each run.
        std::minstd_rand draw(7);
        for (std::uint8_t& byte : noise->getPixels()) byte = static_cast<std::uint8_t>(draw());
        noise->saveToFile(data.path() + "noise.png");
        // The pictures are read once, here, and kept in the handler, so the server's thread does
        // not touch the data folder. An address outside the pattern, such as "missing", gets a
        // 404.
        site.Get("/(face|junk|noise)", [this, face = *files::read("face.png"), noise = *files::read("noise.png")](
                                           const auto& request, auto& response) {
            ++downloads;
            // The junk is declared as a PNG too, so only its content gives it away.
            response.set_content(request.path == "/face"    ? face
                                 : request.path == "/noise" ? noise
                                                            : "not a picture",
                                 "image/png");
        });
        // The port is bound before the thread starts, so the address is known and free of clashes
        // with other runs.
        address = fmt::format("http://127.0.0.1:{}/", site.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { site.listen_after_bind(); });
        while (!site.is_running()) std::this_thread::yield();
    }
    ~UrlImages() override {
        // The shared objects go first, while the server still answers and the members their
        // callbacks write to still exist. The clock's source refers to this fixture as well and
        // must not outlive it.
        purgeAllShared();
        site.stop();
        serving.join();
        Clock::setSource({});
    }

    void ask(const std::string& who, Ref* target = nullptr) {
        // `who` is captured by value, because the callback runs long after `ask` has returned.
        const auto note = [this, who](Ref* path) { answers.push_back(who + " " + textOf(path)); };
        QVUrlImageCache::shared()->loadImageAsync(address + "face", Callback::create(target, note));
    }
    static void finishDownloads() {
        // Waiting for the client ends the transfers; the update then delivers their results on the
        // test's own thread.
        HttpClient::shared()->waitUntilIdle();
        Scheduler::shared()->update(0.1f);
    }

    support::DataFolder data;
    std::int64_t seconds = 1'000'000'000;
    httplib::Server site;
    std::thread serving;
    std::string address;
    // Atomic, because the server's thread counts and the test's thread reads.
    std::atomic<int> downloads = 0;
    std::vector<std::string> answers;
};

TEST_F(UrlImages, OneDownloadServesAllWhoStillWaitInOrder) {
    const auto quitter = makeRef<Ref>();
    ask("first");
    ask("quitter", quitter);
    ask("last");
    // The target identifies the request to be withdrawn; the other two were made without one and
    // stay.
    QVUrlImageCache::shared()->cancelImageLoad(address + "face", quitter);
    finishDownloads();

    const std::string path = QVUrlImageCache::getCachePath(address + "face");
    EXPECT_THAT(answers, ElementsAre("first " + path, "last " + path));
    EXPECT_EQ(downloads, 1);
}

TEST_F(UrlImages, TheFileServesForThreeDaysUnlessTheCacheIsOff) {
    const auto downloadsAfter = [this](int wait) {
        seconds += wait;
        ask("again");
        finishDownloads();
        return downloads.load();
    };
    EXPECT_EQ(downloadsAfter(0), 1);
    // 259200 seconds are three days of 86400. At exactly that age the file still serves, and one
    // second later it is downloaded again.
    EXPECT_EQ(downloadsAfter(259200), 1);
    EXPECT_EQ(downloadsAfter(1), 2);
    // Despite its name the call turns the cache off: even a file downloaded at this very moment is
    // not used.
    QVUrlImageCache::shared()->clearCacheEnabled();
    EXPECT_EQ(downloadsAfter(0), 3);
}

TEST_F(UrlImages, ASpriteKeepsItsDefaultPictureUnlessAGoodOneArrives) {
    for (const std::string page : {"face", "junk", "missing"}) {
        const RefPtr<QVUrlSprite> sprite = QVUrlSprite::create(address + page);
        // The download has already been requested here, and the default picture shows until it
        // ends.
        sprite->setDefaultImage("default.png");
        finishDownloads();

        const bool isGood = page == "face";
        EXPECT_EQ(sprite->getContentSize(), isGood ? kFaceSize : Size(2, 2)) << page;
        EXPECT_EQ(files::exists(QVUrlImageCache::getCachePath(address + page)), isGood) << page;
    }
    const auto frame = makeRef<QVUrlScale9Sprite>();
    // The face is still cached from the loop, so it is there without another download, and the
    // default picture set afterwards must not replace it.
    frame->initWithUrl(address + "face");
    frame->setDefaultImage("default.png");
    EXPECT_EQ(frame->getOriginalSize(), kFaceSize);
}

TEST_F(UrlImages, AWaiterMayTryAgainFromItsCallback) {
    const auto load = [this](auto onDone) {
        QVUrlImageCache::shared()->loadImageAsync(address + "junk", Callback::create(onDone));
    };
    // The second request is made while the first one's waiters are being answered. It has to start
    // a download of its own, which is why the downloads are finished twice.
    load([&] { load([this] { answers.emplace_back("second"); }); });
    finishDownloads();
    finishDownloads();
    EXPECT_THAT(answers, ElementsAre("second"));
}

// A file cut short, by a full disk or a kill, would pass for fresh for three days and show no picture.
TEST_F(UrlImages, AFileThatCouldNotBeWrittenWholeIsNotKept) {
    const std::string url = address + "noise";
    const auto load = [&] {
        QVUrlImageCache::shared()->loadImageAsync(
            url, Callback::create([this](Ref* path) { answers.push_back(textOf(path)); }));
        finishDownloads();
    };
    rlimit files{};
    getrlimit(RLIMIT_FSIZE, &files);
    // Only the soft limit is lowered. The hard one stays, as an unprivileged process could not
    // raise it again.
    const rlimit small{1024, files.rlim_max};
    // Writing beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    load();
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &files);

    EXPECT_FALSE(files::exists(QVUrlImageCache::getCachePath(url)));
    load();
    EXPECT_EQ(downloads, 2);
    // The failed write is answered with an empty path, and the second download with the file's
    // real one.
    EXPECT_THAT(answers, ElementsAre("", QVUrlImageCache::getCachePath(url)));
}

}  // namespace
