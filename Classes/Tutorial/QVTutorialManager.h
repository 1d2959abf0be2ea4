#pragma once

#include "Tutorial/ScriptRunner.h"

namespace Tolvane {

// Runs the guides that introduce a feature when it unlocks. The session's flags choose the guide at a start; nothing
// of its progress is kept.
class QVTutorialManager : public Shared<QVTutorialManager, ScriptRunner> {
public:
    QVTutorialManager();

    void stop() override;

private:
    void updateStateArr() override;
    void receiveMsg(const std::string& message) override;
    void doNextAction(std::string_view action) override;
    void reportMilestone(int step) override;
};

}  // namespace Tolvane
