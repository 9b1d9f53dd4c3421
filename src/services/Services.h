#pragma once

#include "services/LaunchSettings.h"

/// The life of the process-wide services as a whole. A process may start and shut them down many times.
namespace services {

/// Points the services at their folders and servers. Loading the settings and texts is left to the game.
void start(const LaunchSettings& settings);

/// As given to `start`.
const LaunchSettings& launchSettings();

/// Joins the services' threads, drops posted work, disconnects the shell, closes the sound device and puts
/// every service back to its first state. Call it once the director is gone, because dying nodes use
/// services.
void shutDown();

} // namespace services
