#pragma once

#include "Tutorial/VerbDispatcher.h"

namespace Tolvane {

// Carries out the steps of the newbie tutorial.
class QVTANewManager : public Shared<QVTANewManager, VerbDispatcher> {
public:
    QVTANewManager();

    // The next dispatcher has fresh actions. Of what these have put on screen only the arrow goes.
    static void stop();

    // Points the shop again at the item that the board names.
    void shopUISetTwink();
    // What the guide's bubble says; "hide" and the empty key hide it.
    static void showNpcTip(const std::string& key);
    // Taps the first map view of that item for the player.
    static void clickEntity(int itemId);
};

}  // namespace Tolvane
