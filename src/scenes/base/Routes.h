#pragma once

#include <functional>

class BaseSceneEx;

enum class Route { Startup, Lobby, Level, Preview, Play, Editor };

/// How scenes reach each other, and the application, without including them.
namespace Routes {

/// Creates the scene at the end of a route. Scenes go there with `BaseSceneEx::navigate`.
BaseSceneEx* open(Route route);

/// Is asked first by `open`, and returns the scene to show instead, or null for the real one.
using Detour = std::function<BaseSceneEx*(Route)>;
void setDetour(Detour detour);

// These are defined in app/Routes.cpp.

BaseSceneEx* createStartup();
BaseSceneEx* createLobby();
BaseSceneEx* createLevel();
BaseSceneEx* createPreview();
BaseSceneEx* createPlay();
BaseSceneEx* createEditor();

/// Has the application plan the fuel reminders anew, in case the player is about to leave.
void pushCheck();

} // namespace Routes
