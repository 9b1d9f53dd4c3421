#pragma once

#include "net/socket/Descriptor.h"

#include <string>

namespace desktop {

/// The folder that holds everything of one player: settings, log, identity, honours and the database of the
/// game's own server. Only one object, in any process, has a folder open at a time.
class Profile {
public:
    /// "quantiver" in the XDG data folder.
    static std::string defaultFolder();

    /// Creates what is missing. Throws `std::runtime_error`, with a text for the player, if the folder is in
    /// use or cannot be used.
    explicit Profile(const std::string& where);

    /// An absolute path.
    const std::string& getFolder() const { return folder; }
    std::string getLogFile() const { return folder + "/quantiver.log"; }
    std::string getDatabaseFile() const { return folder + "/server.db"; }

    /// Random, and made once. Whoever knows it can play as this player, so it must stay out of the log.
    const std::string& getPlayerId() const { return playerId; }

private:
    void acquireLock();
    void loadPlayerId();

    std::string folder;
    libp::Descriptor lock;
    std::string playerId;
};

/// The name that the user logs in with; empty if the system doesn't know it.
std::string userName();

} // namespace desktop
