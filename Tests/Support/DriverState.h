#pragma once

#include <atomic>
#include <map>
#include <optional>

#include "Phone.h"
#include "PhoneInput.h"
#include "Support/Canvas.h"
#include "Support/Dice.h"
#include "Support/Folders.h"
#include "Support/GameDriver.h"
#include "Support/LogWatch.h"

// What the files of GameDriver share.
namespace support {

// Takes notes where a desktop would act.
struct NotedDesktop : host::Desktop {
    bool openInBrowser(const std::string& url) override {
        openedUrls.push_back(url);
        return hasBrowser;
    }
    std::string clipboard() override { return clipboardText; }
    void setClipboard(const std::string& text) override { clipboardText = text; }
    void showNotice(const std::string&) override {}
    void warn(const std::string& text) override { warnings.push_back(text); }

    std::vector<std::string> openedUrls;
    std::vector<std::string> warnings;
    std::string clipboardText;
    bool hasBrowser = true;
};

// The size of the window in pixels.
host::PhoneInput::Extent windowPixels();

struct GameDriver::State {
    std::int64_t millis() const { return startMillis + frames * 1000 / kFramesPerSecond; }
    bool isQuiet();

    LogWatch log;
    TempFolder folder;
    NotedDesktop desktop;
    Start start;

    // The server's threads read the clock too.
    std::atomic<std::int64_t> startMillis = 0;
    std::atomic<std::int64_t> frames = 0;

    std::vector<engine::JavaCall> javaCalls;
    std::map<int, Point> fingers;
    bool holdsReplies = false;

    // The host's own input, which a person's gestures go through.
    host::PhoneInput input{desktop, windowPixels};
    bool isPerson = false;
    Dice hand{1};  // how long a person holds, and where on a node they touch

    Canvas canvas;
    std::optional<host::Phone> phone;
};

}  // namespace support
