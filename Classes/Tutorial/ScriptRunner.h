#pragma once

#include "Prelude.h"
#include "Tutorial/TutorialScript.h"

namespace Tolvane {

// Keeps a player's progress through a tutorial's script and performs its first unfinished step in every frame. A
// message counts for its step wherever that stands, so what the player does early is not asked for again.
class ScriptRunner : public Ref {
public:
    static constexpr int kNoStep = -1;

    // Listens for the tutorial's messages and finds the place to go on from. It may be called again while running.
    void start();
    // Forgets the progress.
    virtual void stop();
    bool isRunning() const { return m_isRunning; }
    // Every frame, despite the name.
    void onGameTick();

    // The step that the last frame performed.
    int getCurrentStep() const { return m_currentStep; }
    bool isCurStep(std::string_view message) const { return getToturialIndexByName(message) == m_currentStep; }
    // The first step with that message, or kNoStep.
    int getToturialIndexByName(std::string_view message) const;
    int getCount(int step) const { return m_counts[step]; }
    bool isFinished(int step) const { return m_counts[step] >= m_script[step].count; }

protected:
    // `channel` is the notification that carries the messages.
    ScriptRunner(TutorialScript script, const char* channel);

    // What makes one tutorial differ from the other
    virtual void updateStateArr() = 0;  // finishes the steps that lie behind the player at a start
    virtual void receiveMsg(const std::string& message) = 0;
    virtual void doNextAction(std::string_view action) = 0;
    virtual bool countsItself(const TutorialStep& step) const { return step.isAutomatic || step.verb() == "panMap"; }
    virtual void reportMilestone(int step) = 0;

    // Progress. Finishing leaves a step that is partly counted as it is.
    void setCount(int step, int count) { m_counts[step] = count; }
    void finishStep(int step);
    void finishRelateSteps1(int step, int before) { finishSteps(step - before, step - 1); }
    void finishRelateSteps2(int step, int after) { finishSteps(step + 1, step + after); }
    void finishSteps(int first, int last);
    void finishUpTo(std::string_view message) { finishSteps(0, getToturialIndexByName(message)); }
    // Counts a message for the step.
    void msgHandler(int step);

    // Analytics, for new players only
    static std::string labelOf(int step) { return "step" + std::to_string(step); }
    void report(const char* event, int step);
    void reportIfFurthest(const char* event, int step);

    const TutorialScript m_script;

private:
    void initStateArr() { m_counts.assign(m_script.size(), 0); }
    void stateCheckHandler();
    void doStep(int step);

    const char* const m_channel;
    std::vector<int> m_counts;
    bool m_isRunning = false;
    int m_currentStep = 0;
    int m_lastReportedStep = kNoStep;
};

}  // namespace Tolvane
