/*
 * Registers the dialog in the game controller's tick queue under a fixed name and takes it out by
 * that same name, which is why the name is const.
 */
#pragma once

#include "Controller/QVGameController.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// A dialog with a countdown: it gets onGameTick() from startTicking() until it closes, however that happens.
template <class T>
class TickingDialog : public SharedDialog<T> {
public:
    TickingDialog(std::string_view layoutFile, std::string_view className, int popupTag, std::string_view tickName)
        : SharedDialog<T>(layoutFile, className, popupTag), m_tickName(tickName) {}

protected:
    void startTicking() { QVGameController::shared()->addGameTickQueue(m_tickName, this); }
    void stopTicking() { QVGameController::shared()->removeGameTickQueue(m_tickName); }
    // A derived class that overrides this has to call it, or the queue entry outlives the close.
    void onClose() override { stopTicking(); }

    // Negative once endTime has passed; nothing here clamps it.
    static int secondsUntil(int endTime) { return endTime - CommUtil::getCurrentTime(); }
    static std::string timeLeftText(int endTime) {
        return localized("Timeleft") + " " + CommUtil::getClockTime(secondsUntil(endTime));
    }

private:
    const std::string m_tickName;
};

}  // namespace Tolvane
