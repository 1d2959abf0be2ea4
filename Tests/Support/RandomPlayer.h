#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/RefPtr.h"
#include "Support/Dice.h"
#include "Support/GameDriver.h"

namespace Tolvane {
class QVIsoEntity;
}

namespace support {

// Plays without a plan or patience: mostly it touches what can be touched, and it seldom waits for the outcome. The
// same seed plays the same game. It prints each event before it happens, so the output tells what led to a crash.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint32_t seed) : m_game(game), m_dice(seed) {}

    // One event and a few frames. Afterwards no finger is down and the app is running.
    void act();

    // Leaves every dialog and visit by the back key and the dialogs' buttons. False when that does not lead home.
    bool findWayHome();
    // The own farm is on screen, with nothing lifted off it, no dialog over it and no request under way.
    bool isHome() const;
    // Whether the map follows a finger, as it must at home unless a tutorial holds it.
    bool canDragMap();

private:
    using Node = GameDriver::Node;
    using Point = GameDriver::Point;

    struct Target {
        std::string name;
        Point point;
    };
    using Targets = std::vector<Target>;

    // The events
    void tap();
    void doubleTap();
    void hold();
    void dragControl();
    void dragAnywhere();
    void pinch();
    void useTwoFingers();
    void interruptDrag();
    void pressBack();
    void shake();
    void type();
    void pause();
    void leaveApp();
    void skipHours();
    void visit();
    void changeLanguage();
    void restart();

    // Choosing where to touch
    Target chooseTarget();
    std::optional<Target> chooseControl();
    std::optional<Target> chooseMapObject();
    std::optional<Target> findArrowTarget() const;
    Target leastUsedOf(const Targets& targets);
    Targets controlsIn(Node* root) const;
    Point cellOf(const Tolvane::QVIsoEntity& view);
    std::vector<Point> choosePath(Point from);
    Point anywhere();

    // As a person's hand: a press lasts 60 to 250 ms, and a finger moves ten points an event, two events a frame.
    void touch(Point point, int finger = 0);
    void press(Point point);
    void follow(const std::vector<Point>& path, int finger = 0);
    void leaveWhatIsOpen();
    bool isBored();
    bool isFreeToRoam() const;

    GameDriver& m_game;
    Dice m_dice;
    engine::WeakPtr<Tolvane::QVIsoEntity> m_lastObject;
    std::map<std::string, int> m_timesUsed;  // by the name of a target or a dialog
    std::map<int, Point> m_fingers;          // where each one is down
};

}  // namespace support
