#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Geometry.h"

namespace engine {
class JavaTable;
class Node;
}  // namespace engine

namespace host {
struct Script;
}

namespace server {
class Account;
class GameServer;
class Json;
struct RecordedCommand;
}  // namespace server

namespace Tolvane {
class QVPopup;
}

namespace support {

class Canvas;

// A cell of the map's grid.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

// What a scenario starts from.
struct Start {
    std::string farm = "grown";                       // a sample account of Content/accounts
    std::function<void(server::Account&)> edit = {};  // changes it before the first login
    std::string channel = "googleplay";
    std::string language = "en";
    engine::Size window = {1024, 768};
    std::uint32_t seed = 1;
    std::int64_t time = 1748865600;  // Unix seconds: noon on Monday, 2 June 2025; the time zone is UTC
};

// Plays the real game against the real local server, without a display, on a clock of its own. It waits for the
// server before each frame, so a run repeats exactly. It fails the test when something that it is asked for is not
// there, and for every problem that the game logs. Points are the window's, y up.
class GameDriver {
public:
    using Node = engine::Node;
    using Point = engine::Point;
    using Duration = std::chrono::milliseconds;
    using Texts = std::vector<std::string>;
    using Condition = std::function<bool()>;

    static constexpr int kFramesPerSecond = 30;

    GameDriver();
    ~GameDriver();

    // Starting. start() is prepare(), launch() and waitForFarm(). After prepare() alone the files, Java and the server
    // are there and frames run on an empty scene, which is enough for a test of one class.
    void start(Start from = {});
    void start(const char* farm, std::function<void(server::Account&)> edit = {});
    void prepare(Start from = {});
    void launch();
    void waitForFarm();

    // The app's life. The device's files and the server's accounts outlast it.
    void quit();
    void kill();  // without the chance to send what waits
    // Quits, stays away for that long, and starts up to the farm again.
    void restart(Duration away = {});
    // As a person drags the window's corner, in pixels: the game's picture keeps its size in points, scaled to fit.
    void resizeWindow(engine::Size pixels);
    void enterBackground();
    void enterForeground();
    bool hasQuit() const;  // by the game's own wish

    // Time
    void step(int frames = 1);
    // Runs every frame of that time.
    void wait(Duration time);
    // Fails, and answers false, when the condition has not come true within the limit.
    bool waitUntil(const Condition& condition, Duration limit = std::chrono::seconds(10));
    // Lets a dialog open or close, and runs on until the server and Java owe no answer.
    void settle();
    // Moves the clocks of the device and the server on at once, then runs a good second so that every tick sees it.
    void skip(Duration time);
    std::int64_t now() const;  // Unix seconds

    // Gestures; each settles afterwards. One at a cell first moves the map if the cell is near the edge or beyond it.
    // One on a node touches it anywhere in what it shows (see aimAt()), and fails when its box is empty.
    void tap(Point point);
    void tap(Cell cell);
    void tap(Node* node);
    void press(const std::string& name, int index = 0);      // see find()
    void pressText(const std::string& text, int index = 0);  // see findText()
    // The finger rests on the first point for `hold`, and comes to rest on the last before it lifts.
    void drag(const std::vector<Point>& path, Duration hold = {});
    void drag(Point from, Point to) { drag(std::vector{from, to}); }
    void dragCells(const std::vector<Cell>& path, Duration hold = {});
    // Drags the node of that name, a tool or a shop item, upwards and then over the cells, which must be in sight.
    void dragTool(const std::string& name, const std::vector<Cell>& path);
    void dragTool(Node* tool, const std::vector<Cell>& path);
    void pinch(float factor);  // about the middle of the window; above 1 zooms in
    void back();
    void shake();
    // Into the edit box that was tapped; '\b' is the backspace key and '\n' the return key.
    void type(const std::string& text);

    // From now on the gestures above go through the desktop program's own handling of SDL's mouse events, with a
    // person's timing: a tap is held 60 to 250 ms, a drag moves ten points an event and two events a frame, a pinch
    // is a turn of the wheel. The mouse is one finger.
    void touchLikeAPerson(bool person = true);

    // The pieces of a gesture; no frame runs but the ones of glideTo().
    void touchDown(Point point, int finger = 0);
    void touchMove(Point point, int finger = 0);
    void glideTo(Point point, int finger = 0);
    void touchUp(int finger = 0);
    // Clicks in a quick row where a person's double or triple click would: each held for `hold`, the next pressed
    // `gap` after the last lift, and `gap` waited after the last; nothing settles in between.
    void clickInARow(Point point, int clicks, Duration hold, Duration gap);

    // The map
    Point pointOf(Cell cell) const;  // the middle of its diamond
    void lookAt(Cell cell);          // brings it as near the middle of the window as the map's edges allow

    // What is on screen: visible, inside the window, and not scrolled out of its list. A node's names are its member
    // and its handler in the layout, and what the game gave to addName(). Matches in the current popup hide the
    // others, and `index` counts them in reading order.
    Node* find(const std::string& name, int index = 0) const;
    Node* findText(const std::string& text, int index = 0) const;  // a label with just this text, or this key's
    std::vector<Node*> findAll(const std::string& name) const;
    std::vector<Node*> nodes() const;  // all of them, parents first
    template <class T>
    std::vector<T*> nodesOf() const {
        std::vector<T*> found;
        for (Node* node : nodes()) {
            if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    bool shows(const std::string& name) const { return !findAll(name).empty(); }
    bool showsText(const std::string& part) const;  // a part of a label's text, or the key of one
    Texts texts() const;
    std::string textOf(const std::string& name, int index = 0) const;  // of a label, a button or an edit box
    std::string translate(const std::string& key) const;
    Point pointOf(const Node* node) const;  // the middle of what can be seen of it
    // Where a person would touch it: anywhere in one of its pictures that can be seen, away from the picture's edges.
    Point aimAt(const Node* node);

    // Popups
    Tolvane::QVPopup* popup() const;
    template <class T>
    T* popup() const {
        return dynamic_cast<T*>(popup());
    }
    void show(Tolvane::QVPopup* popup);  // a short cut past whatever opens it; settles
    void closePopups();                  // the current one and all that wait

    // Pictures; nothing is drawn but for these.
    void screenshot(const std::string& name);  // build/screenshots/NAME.png
    Canvas& drawScreen();
    void loseGlContext();

    // The player, as the game has it
    int coins() const;
    int cash() const;
    int exp() const;
    int level() const;
    int stock(int itemId) const;

    // The server
    server::GameServer& server() const;
    void editAccount(const std::function<void(server::Account&)>& edit);  // the game sees it at its next login
    std::vector<server::RecordedCommand> sent(const std::string& command) const;
    server::Json lastSent(const std::string& command) const;  // its parameters
    Texts sentNames() const;
    // While they are held, commands reach the server but their replies do not reach the game.
    void holdReplies(bool hold);

    // The Java side
    host::Script& script();                                         // how the make-believe stores and networks answer
    engine::JavaTable& java();                                      // to replace or remove a method
    std::vector<Texts> javaCalls(const std::string& method) const;  // the arguments of each, as texts
    bool reported(const std::string& event, const std::string& label) const;  // to the analytics
    const Texts& openedUrls() const;
    bool& hasBrowser();  // whether the desktop finds one to open them in
    // What the platform shows over the game: the store's and the logins' sheets, and short notices. Their buttons are
    // "sheetAccept" and "sheetCancel". The script presses the sheets unless script().pressesSheetsAfter is reset.
    bool showsSheet() const;
    std::string notice() const;  // the one on screen
    std::string& clipboard();

    // The log
    Texts log() const;
    // Problems that contain the text are no failure from now on, and it is one if none is logged.
    void expectProblem(const std::string& part);
    // Forgets the commands, Java calls and log lines so far.
    void clearRecords();

private:
    struct State;

    std::unique_ptr<State> m_state;
};

}  // namespace support
