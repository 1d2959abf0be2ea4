#pragma once

#include <functional>
#include <vector>

#include "Script.h"

namespace host {

// The answers that the make-believe services still owe. Like real ones they never come inside the call that asked.
class Answers {
public:
    void after(int frames, std::function<void()> answer);

    // Answers as the behaviour says; a cancelled request gets no answer.
    void give(const Behaviour& behaviour, std::function<void(bool succeeded)> answer);

    // Counts one frame and gives the answers that are due, oldest first.
    void step();
    void clear() { m_pending.clear(); }
    bool dueWithin(int frames) const;

private:
    struct Pending {
        int framesLeft = 0;
        std::function<void()> answer;
    };

    std::vector<Pending> m_pending;
};

}  // namespace host
