#pragma once

#include "scenes/play/effects/Pace.h"

#include <string>

namespace engine {
class Node;
}

// The effects of the dialogs after a clear. Each ends with the node that it is given.

/// The node and its descendants fall into place, landing after 425 of 500 ms at normal speed.
void playAnimationStamp(engine::Node& node, const Pace& pace);
/// Start it together with the stamp: stars fly out of the node as it lands.
void playAnimationStampSplash(engine::Node& node, const Pace& pace);
/// Two jolts, which end where they began.
void playAnimationShakeDialog(engine::Node& dialog, const Pace& pace);

/// Bursts all over the screen, for as long as `layer`, which must have the screen's space, lasts.
void playAnimationFirework(engine::Node& layer, const Pace& pace);

/// A banner with the bonus that the outfit, at that level, adds to `gold`. The starter outfit shows none.
void playAnimationExtraGold(engine::Node& dialog, int outfit, int level, int gold);

/// Spinning digits settle into `text` from the left. Each frame replaces the parent's child with the `tag`;
/// the final label has none.
void showAnimatedNumber(engine::Node& parent, int tag, long long duration, const std::string& text);
