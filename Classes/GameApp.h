#pragma once

#include "Prelude.h"
#include "Scene/Application.h"

namespace Tolvane {

// The application: starts the game, and sends it to the background and back.
class GameApp : public Application {
public:
    // Asks for a home-screen shortcut, once for each installation.
    GameApp();
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace Tolvane
