/*
 * Passes a C host's life cycle calls on to the one GameApplication; background and foreground
 * calls are only logged while there is none.
 */
#include "app/EngineHooks.h"

#include "app/GameApplication.h"
#include "foundation/log.h"

// A repeated call keeps the existing application and ignores the new folders.
void quantiver_on_init(const char* packageFolder, const char* profileFolder)
{
    libp::log("main: quantiver_on_init");
    // Never destroyed: at exit, the services that its destructor needs may be gone already.
    if (!GameApplication::instance())
        new GameApplication({.packageFolder = packageFolder, .profileFolder = profileFolder});
}

void quantiver_on_background()
{
    libp::log("main: quantiver_on_background");
    if (GameApplication* application = GameApplication::instance())
        application->enterBackground();
}

void quantiver_on_foreground()
{
    libp::log("main: quantiver_on_foreground");
    if (GameApplication* application = GameApplication::instance())
        application->enterForeground();
}
