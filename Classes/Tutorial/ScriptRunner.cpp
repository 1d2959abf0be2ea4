/*
 * Drives a script from two sides: each tick performs the first step whose count is short of its
 * target, and messages raise the counts of their steps through msgHandler(). Steps that count
 * themselves gain one in each frame that performs them. The progress lies in m_counts, which has
 * one entry for each row and is zeroed by stop().
 */
#include "Tutorial/ScriptRunner.h"

#include <algorithm>

#include "Ext/QVDevice.h"
#include "Model/QVGameSession.h"
#include "Util/NotifyUtil.h"

namespace Tolvane {

ScriptRunner::ScriptRunner(TutorialScript script, const char* channel) : m_script(script), m_channel(channel) {
    initStateArr();
}

void ScriptRunner::start() {
    NotifyUtil::shared()->addObserver(
        this, [this](Ref* message) { receiveMsg(textOf(message)); }, m_channel);
    m_isRunning = true;
    updateStateArr();
}

void ScriptRunner::stop() {
    NotifyUtil::shared()->removeObserver(this, m_channel);
    m_isRunning = false;
    initStateArr();
}

void ScriptRunner::onGameTick() {
    if (m_isRunning) stateCheckHandler();
}

int ScriptRunner::getToturialIndexByName(std::string_view message) const {
    const auto found = std::ranges::find(m_script, message, &TutorialStep::message);
    return found == m_script.end() ? kNoStep : static_cast<int>(found - m_script.begin());
}

void ScriptRunner::stateCheckHandler() {
    int current = 0;
    while (current < std::ssize(m_script) && isFinished(current)) ++current;
    if (current == std::ssize(m_script)) return;

    m_currentStep = current;
    const TutorialStep& step = m_script[current];
    if (step.skips) {
        finishRelateSteps1(current, step.skips->before);
        finishRelateSteps2(current, step.skips->after);
    }
    doNextAction(step.action);
    if (countsItself(step)) doStep(current);
}

void ScriptRunner::doStep(int step) {
    // The action just performed may have finished the step already; its count is then left alone.
    if (!isFinished(step)) ++m_counts[step];
    reportIfFurthest("tutorial", step);
}

void ScriptRunner::msgHandler(int step) {
    if (!m_isRunning || isFinished(step)) return;
    const TutorialStep& row = m_script[step];
    // Performing it again moves an arrow on to the next target.
    if (++m_counts[step] < row.count) return doNextAction(row.action);

    // This looks at the row before, so a step with a relation cannot be row 0.
    if (row.relation && !isFinished(step - 1)) finishRelateSteps1(step, row.relation->before);
    if (gameSession()->isnew == 1) reportMilestone(step);
}

void ScriptRunner::finishStep(int step) {
    if (m_counts[step] == 0) m_counts[step] = m_script[step].count;
}

void ScriptRunner::finishSteps(int first, int last) {
    // A reach past either end of the script is cut off, and an unknown message, which gives
    // kNoStep as the last step, finishes nothing.
    for (int step = std::max(first, 0); step <= last && step < std::ssize(m_script); ++step) finishStep(step);
}

void ScriptRunner::report(const char* event, int step) {
    if (!gameSession()->isnew) return;
    QVDevice::onUMEvent(event, labelOf(step));
    m_lastReportedStep = step;
}

void ScriptRunner::reportIfFurthest(const char* event, int step) {
    if (step > m_lastReportedStep) report(event, step);
}

}  // namespace Tolvane
