// The game's application object: configures the engine at launch, starts the music and runs the title; pauses and
// resumes with the host.
#pragma once

namespace brelo {

/// What the engine asks of an application: a launch, and the host's trips to the background and back.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application made last, or null.
    static Application* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Launches; the host's frames then drive the director.
    int run();
};

}  // namespace brelo

class GameApplication : public brelo::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    virtual bool initInstance();
};
