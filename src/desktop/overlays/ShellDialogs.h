#pragma once

#include "ui/widgets/Panel.h"

#include <string>

// What the desktop shows in place of a phone's own screens, each for an `Overlay`.
namespace desktop {

class Honours;

constexpr int VideoSeconds = 3;

/// The only one that can be made before the game has loaded its sheets.
Panel* createQuitDialog(const std::string& question);
Panel* createPurchaseDialog();
/// Counts down from `VideoSeconds`, but doesn't close itself.
Panel* createVideoDialog();
Panel* createLeaderboardDialog(const Honours& honours);
Panel* createAchievementsDialog(const Honours& honours);

/// For a link that this installation has no address for.
Panel* createNoLinkNotice();
/// Shows an address that could not be opened, for the player to type.
Panel* createAddressNotice(const std::string& address);

} // namespace desktop
