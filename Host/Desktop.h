#pragma once

#include <string>

namespace host {

// What the phone borrows from the machine it runs on. The window has the real thing; tests take notes.
class Desktop {
public:
    virtual ~Desktop() = default;

    // False when no browser could be started.
    virtual bool openInBrowser(const std::string& url) = 0;
    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;

    // Tells the player something that is not the game speaking.
    virtual void showNotice(const std::string& text) = 0;
    // Tells the player of something wrong outside the game, such as a damaged file, until they have read it.
    virtual void warn(const std::string& text) = 0;
};

}  // namespace host
