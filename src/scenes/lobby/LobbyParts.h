#pragma once

#include "scenes/base/BaseSceneEx.h"
#include "scenes/lobby/LobbyIds.h"
#include "services/session/VolatileData.h"

// What the parts of the lobby have in common.
namespace lobby {

inline LocalUserDataBaseRef<false> user()
{
    return VolatileData::instance()->localuser();
}

/// A `TutorialStage`.
inline int tutorialStage()
{
    return VolatileData::instance()->tutorial().stage;
}

/// Milliseconds until the upgrade ends; 0 or less once it has.
long long timeLeft(UpgradeBaseRef<true> upgrade);
bool isRunning(UpgradeBaseRef<true> upgrade);

/// Shows the balance that a purchase has paid, gold or rubies; the other counter is left as it is.
void showPaidBalance(BaseSceneEx& scene, bool paidInGold);

/// Swells the node from one scale to another and back, for ever.
void pulse(engine::Node* node, long long period, float from, float to);

/// Like `BaseSceneEx::closeOnClick`, but as soon as the touch begins.
Panel* closeOnPress(BaseSceneEx& scene, Panel* dialog);

/// Opens the dialog, at which `watcher` points until it starts to close, in whatever way.
void pushWatchedDialog(BaseSceneEx& scene, Panel* dialog, Panel*& watcher);

} // namespace lobby
