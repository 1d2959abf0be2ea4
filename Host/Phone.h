#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "JavaSide.h"

namespace server {
class GameServer;
}

namespace host {

// Moves FILE to the first of FILE.damaged, FILE.damaged-2 ... that is free, so that nothing kept earlier is lost, and
// gives that name; empty when it cannot be moved.
std::string setAside(const std::string& file);

struct PhoneConfig {
    std::string contentDir;
    std::string dataDir;
    std::string channel = "googleplay";
    std::string language = "en";

    std::string gateway = {};   // another server in place of the built-in one
    std::string farm = "new";   // the sample account of a player whom the built-in server does not know
    bool keepsAccounts = true;  // on disk; otherwise they last as long as the phone
    std::uint32_t seed = 1;
    std::function<std::int64_t()> serverClock = {};  // Unix seconds; empty is the system's clock
};

// Everything around the game library but the screen: its folders, the Java side and the server. The desktop program
// and the tests' driver both run the game on one.
class Phone {
public:
    // Held while a phone uses its data folder: two copies of the game on one folder would each run a server on the
    // same store and overwrite each other's settings.
    class FolderLock {
    public:
        FolderLock() = default;
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();
        // False when another process, or another phone, holds the folder.
        bool take(const std::string& folder);

    private:
        int m_file = -1;
    };

    Phone(PhoneConfig config, Desktop& desktop);
    Phone(const Phone&) = delete;
    ~Phone();

    // Makes everything ready for the app's launch; when that fails, error() says why in one line.
    bool switchOn();
    const std::string& error() const { return m_error; }

    // The app's life, as the Java side takes part in it.
    void appLaunched() { announceLaunchToStoreChannel(m_java); }
    // Also shows the warnings that have come since the last frame.
    void frameEnded();
    // Like a phone, sends the app to the background first, and lets the commands that this sends arrive.
    void closeApp();
    // Ends the app without warning.
    void killApp();

    JavaSide& java() { return m_java; }
    // None when another server was chosen.
    server::GameServer* server() { return m_server.get(); }

private:
    bool fail(std::string reason);
    bool startServer();
    std::optional<std::string> takeDeviceId();  // none when a new one cannot be saved
    // Logs it, and shows it in the window at the end of the next frame; from any thread.
    void warn(std::string text);
    std::string redirected(std::string settings) const;
    bool startJava();

    FolderLock m_lock;  // first, so that it is let go when everything else has stopped
    PhoneConfig m_config;
    JavaSide m_java;
    // Before the server, whose threads may warn until it has stopped.
    std::mutex m_warningsMutex;
    std::vector<std::string> m_warnings;
    bool m_hasToldUnsavedSettings = false;  // once a run
    std::unique_ptr<server::GameServer> m_server;
    std::string m_error;
};

}  // namespace host
