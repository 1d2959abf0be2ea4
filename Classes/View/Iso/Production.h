#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVIsoEntity;
class QVNetCommand;

// The steps that fields, workshops and animals take alike as they start, hurry and deliver their produce.
namespace Production {

// Tells the analytics, under the first name for a new player.
void reportEvent(const char* newPlayerEvent, const char* oldPlayerEvent, const std::string& label);
// While the newbie tutorial runs, tells it of the step, and the server too through the command.
void reportTutorialStep(QVNetCommand* command, const char* step);
// Has the merchants' tasks count the item once the command has succeeded.
QVNetCommand* countForMerchants(QVNetCommand* command, int itemId);
// Asks for a notification on the device, unless one has been asked for under that key since the app started.
void remindOnce(const std::string& key, const std::string& text, int delaySeconds);
// Takes the cash and flies it into the view. `subject` names what was hurried, for the analytics.
void payForSpeedUp(QVIsoEntity& view, int cash, const std::string& subject);

}  // namespace Production
}  // namespace Tolvane
