#pragma once

#include "ui/widgets/Commands.h"

class Panel;

namespace upgrading_capsule {

// Commands
constexpr Command<int> ShowProgress{1010000};                 ///< Takes a percentage.
constexpr Command<> HideProgress{1020000};                    ///< For good.
constexpr Command<libp::DynamicList> StartCountdown{1030000}; ///< Takes the duration and the time elapsed.

/// Fills the bar by the wall clock, so time in the background counts. Both times are milliseconds.
void startCountdown(InteractiveNode& capsule, long long duration, long long elapsed);

} // namespace upgrading_capsule

namespace NodeBuilder {

/// Stands in for a monster that is being upgraded. Its bar starts empty.
Panel* createUpgradingCapsule();

} // namespace NodeBuilder
