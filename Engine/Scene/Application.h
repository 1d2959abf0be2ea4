#pragma once

namespace engine {

// The program's life cycle, as the platform reports it. The game derives from this.
class Application {
public:
    virtual ~Application() = default;

    // Sets up the director and runs the first scene; false when the program cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    bool run() { return applicationDidFinishLaunching(); }
};

}  // namespace engine
