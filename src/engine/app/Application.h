#pragma once

#include "engine/app/WindowOptions.h"

#include <memory>
#include <string>

namespace engine {

class Director;
struct WindowEvent;

/// The base of a program's delegate: it starts the director, runs the main loop and tells the delegate when
/// the program comes and goes. There is one at a time.
class Application {
public:
    /// Null when there is none.
    static Application* current();
    /// The user's language and region, such as "de_AT"; empty when unknown.
    static std::string getLocale();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Opens the window and calls `onLaunch`; throws if either fails. A test then steps the director itself.
    void launch(WindowOptions options);
    /// Runs 60 frames a second until the director is told to end or the window is closed. A minimised window
    /// puts the program in the background.
    void run();
    /// Destroys the director with its scene and window. `launch` may follow again.
    void shutDown();

    /// Each calls its hook whatever the state, as a host's notices come, so a delegate that acts only on a
    /// change keeps its own state. The window's notices call them only on a change, so those alternate.
    void enterBackground();
    void enterForeground();

protected:
    virtual SurfaceAttributes getSurfaceAttributes() const { return {}; }
    /// Sets the design size and runs the first scene.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}

private:
    void handleEvents();
    void handle(const WindowEvent& event);

    std::unique_ptr<Director> director;
    bool inBackground = false;
};

} // namespace engine
