#pragma once

#include <string>

namespace desktop {

class Profile;

struct PlayOptions {
    /// "HOST:PORT". Without it the game runs a server of its own, on the profile's database.
    std::string server;
    bool guest = false;

    // Where the game's links lead. Each may be empty; its button then says so.
    std::string supportAddress;
    std::string publisherPage;
    std::string storePage;
};

/// Opens the window and runs the game until the player quits, the window is closed, or SIGINT or SIGTERM
/// arrives. Everything has stopped when it returns or throws.
void play(const Profile& profile, const PlayOptions& options);

} // namespace desktop
