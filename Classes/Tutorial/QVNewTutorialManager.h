#pragma once

#include "Tutorial/ScriptRunner.h"

namespace Tolvane {

class QVBushNpc;
class QVIsoPlayerNpc;
class QVNewbieNpc;

// Leads a new player through the first steps on the farm, and at level 14 to the peddler. It is stopped before every
// world load; a start puts the progress together again from the server's guide record and the stage of the visit to
// Bush, which the device keeps.
class QVNewTutorialManager : public Shared<QVNewTutorialManager, ScriptRunner> {
public:
    // The item ids by which the people are found on the map.
    static constexpr int kGuideItemId = 2;
    static constexpr int kBushItemId = 3;
    static constexpr int kPeddlerItemId = 4;

    QVNewTutorialManager();

    void stop() override;
    // While the player is asked to do something, shows the animation that explained it once more.
    void replayAni();

    // None while they are not on the map.
    static QVNewbieNpc* getNewbieNpc();
    static QVBushNpc* getBushNpc();
    static QVIsoPlayerNpc* getPeddler();

private:
    void updateStateArr() override;
    void receiveMsg(const std::string& message) override;
    void doNextAction(std::string_view action) override;
    bool countsItself(const TutorialStep& step) const override;
    void reportMilestone(int step) override;

    void restoreFromRecord(const std::string& record);
    void restoreStep(int step, int count);
    void countMessage(const std::string& message);
    void finishTutorial();
    void endTutorial();

    std::vector<int> m_reportedSteps;  // since the last stop
};

}  // namespace Tolvane
