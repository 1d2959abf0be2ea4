#pragma once

#include <map>

#include "Support/GameDriver.h"

namespace support {

// Plays as one who has never seen the game: reads the dialogs and touches what blinks, what the arrow points at and
// what the guide names. It only looks at the game, and calls nothing in it.
class Newcomer {
public:
    explicit Newcomer(GameDriver& game) : m_game(game) {}

    // One touch, or a short wait when nothing asks for one.
    void act();

    bool playUntil(
        const GameDriver::Condition& isDone, const std::function<void()>& afterEachAct = [] {});

    void forgetAdvice() { m_isToOpenMill = false; }

    bool takesPictures = false;

private:
    bool answerDialog();
    bool touchWhatBlinks();
    GameDriver::Node* findBlinking();
    std::string nameOf(const GameDriver::Node& picture) const;
    bool followArrow();
    bool followAdvice();
    bool tapBuilding(int itemId);
    bool press(const std::string& name);
    void picture();

    GameDriver& m_game;
    std::map<int, int> m_pictures;
    bool m_isToOpenMill = false;
    bool m_hasSentWheat = false;
    bool m_hasSeenMarket = false;
};

}  // namespace support
