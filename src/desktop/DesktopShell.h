#pragma once

#include "desktop/openAddress.h"
#include "desktop/profile/Honours.h"
#include "services/shell/ShellPayload.h"

#include <functional>
#include <string>

namespace desktop {

struct ShellSettings {
    std::string playerId;
    std::string nickname;
    /// Withholds the id until the game signs out, which is how it offers a guest to sign in.
    bool guest = false;
    /// Where the game's links to its store lead; may be empty.
    std::string storePage;
    std::function<bool(const std::string& address)> open = openAddress;
};

/// Stands in for a phone's services while it exists: it answers every signal that the game waits for, and
/// logs the others. The game's services must have been started.
class DesktopShell {
public:
    explicit DesktopShell(ShellSettings shellSettings);
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;
    ~DesktopShell();

private:
    void receive(int signal, const std::string& bytes);
    /// False for a signal that asks nothing of this shell.
    bool serve(int signal, const shell::Payload& request);

    void serveGameServices(const shell::Payload& request);
    void serveLeaderboard(const shell::Payload& request);
    void serveAchievement(const shell::Payload& request);
    void followLink(const std::string& address, const std::string& scheme = "") const;

    ShellSettings settings;
    Honours honours = Honours::load();
};

} // namespace desktop
