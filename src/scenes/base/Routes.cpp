/*
 * Turns a route into a scene, after giving the one detour shared by the whole program the chance
 * to supply its own.
 */
#include "scenes/base/Routes.h"

#include "foundation/error.h"

namespace {

Routes::Detour currentDetour;

} // namespace

BaseSceneEx* Routes::open(Route route)
{
    if (BaseSceneEx* standIn = currentDetour ? currentDetour(route) : nullptr)
        return standIn;
    switch (route) {
    case Route::Startup: return createStartup();
    case Route::Lobby: return createLobby();
    case Route::Level: return createLevel();
    case Route::Preview: return createPreview();
    case Route::Play: return createPlay();
    case Route::Editor: return createEditor();
    }
    // Only a value outside the enumerators gets here, since each case above returns.
    throw libp::error("Routes::open() route is not valid.");
}

void Routes::setDetour(Detour detour)
{
    // An empty detour brings the real scenes back, because `open` tests it before calling.
    currentDetour = std::move(detour);
}
