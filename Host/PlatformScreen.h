#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/RefPtr.h"
#include "Scene/Layer.h"

namespace host {

// A word of the sheets in the game's language, where the game's texts have it; else in English.
std::string gameWord(std::string_view key, std::string english);

// What the phone itself draws over the app: the sheets of its store and of its logins, which wait for the person's
// answer, and short notices. The app sees none of it but the answers, and no touch while a sheet is up. It puts itself
// over the running app whenever it has something to show, since each launch of the app has a new director.
class PlatformScreen : public engine::Layer {
public:
    struct Sheet {
        std::string title;
        std::vector<std::string> lines;  // under the title, such as the product and its price
        std::string accept;              // the button that says yes: "Buy", "Log in"
        std::function<void(bool accepted)> answer = {};
    };

    // The names of the sheet's buttons, by which a test finds them.
    static constexpr char kAcceptName[] = "sheetAccept";
    static constexpr char kCancelName[] = "sheetCancel";

    static PlatformScreen* create();
    PlatformScreen();

    // Sheets come one at a time: a second waits until the first is answered.
    void showSheet(Sheet sheet);
    bool hasSheet() const { return !m_sheets.empty(); }
    const Sheet* currentSheet() const { return hasSheet() ? &m_sheets.front() : nullptr; }
    engine::Node* getSheetNode() const { return m_sheetNode.get(); }
    // As a press of one of its buttons.
    void answerSheet(bool accepted);

    // Stands at the top of the window for a few seconds, over any notice before it.
    void showNotice(const std::string& text);
    std::string currentNotice() const;

    // The app has gone: what was shown goes, and the sheets stay unanswered.
    void clear();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    void putOverTheApp();
    void buildSheet();
    engine::Node* buttonAt(engine::Point location) const;

    std::deque<Sheet> m_sheets;
    engine::RefPtr<engine::Node> m_sheetNode;
    engine::RefPtr<engine::Node> m_notice;
    engine::RefPtr<engine::Node> m_pressed;
};

}  // namespace host
