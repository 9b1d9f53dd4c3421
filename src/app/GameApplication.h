#pragma once

#include "engine/app/Application.h"
#include "services/LaunchSettings.h"

/// The game as the engine sees it: it starts the first scene, and pauses and resumes with the program.
/// Making one starts the services, and destroying it leaves the process ready for another.
///
///     GameApplication game(settings);
///     Plugin::instance()->setShell(...);
///     game.launch({.title = "Quantiver"});
///     game.run();
class GameApplication : public engine::Application {
public:
    /// The width always fills the window; the visible height follows its shape.
    static constexpr engine::Size DesignSize{1334, 750};

    /// Null when there is none.
    static GameApplication* instance();

    explicit GameApplication(const LaunchSettings& settings);
    ~GameApplication() override;

    /// Pause and resume. Each does nothing if the game is in that state already.
    void onStop();
    void onStart();

    /// Cancels the reminders that the fuel is full again and, if the player wants them, plans new ones.
    void pushCheck();

protected:
    engine::SurfaceAttributes getSurfaceAttributes() const override;
    bool onLaunch() override;
    void onBackground() override { onStop(); }
    void onForeground() override { onStart(); }

private:
    void pause();
    void resume();

    bool active = true;
};
