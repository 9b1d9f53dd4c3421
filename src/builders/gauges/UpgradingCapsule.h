#pragma once

class InteractiveNode;
class Panel;

namespace upgrading_capsule {

// Commands
constexpr int ShowProgress = 1010000;   ///< Takes a percentage as an integer.
constexpr int HideProgress = 1020000;   ///< For good.
constexpr int StartCountdown = 1030000; ///< Takes the address of a `libp::DynamicList`: duration, elapsed.

/// Fills the bar by the wall clock, so time in the background counts. Both times are milliseconds.
void startCountdown(InteractiveNode& capsule, long long duration, long long elapsed);

} // namespace upgrading_capsule

namespace NodeBuilder {

/// Stands in for a monster that is being upgraded. Its bar starts empty.
Panel* createUpgradingCapsule();

} // namespace NodeBuilder
