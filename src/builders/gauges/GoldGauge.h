#pragma once

#include "ui/widgets/Commands.h"

#include <array>

class Panel;

namespace gold_gauge {

/// What the gauge shows at its next redraw.
using Values = std::array<int, 2>;
constexpr int Current = 0;
constexpr int Maximum = 1;

/// Marked and touchable: a button that covers the whole gauge.
constexpr int GaugeButton = 1300000;

// Commands
constexpr Command<> Redraw{1010000};
constexpr int GetValues = 1020000; ///< Returns the address of the gauge's `Values`.

// Commands of the invade look only
constexpr Command<int> ShowPile{1030000}; ///< Takes the stars held less one; others show none.
constexpr Command<> Bump{1040000};

Values& values(InteractiveNode& gauge);

/// Store and redraw.
void show(InteractiveNode& gauge, int current);
void show(InteractiveNode& gauge, int current, int maximum);

} // namespace gold_gauge

namespace NodeBuilder {

/// The `local` look is that of the player's own mine; the other shows the gold at stake in a play.
Panel* createGoldGauge(int maximum, int current, bool local);

} // namespace NodeBuilder
