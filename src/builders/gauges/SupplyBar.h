#pragma once

#include "ui/widgets/Commands.h"

class Panel;

namespace supply_bar {

/// Marked and touchable.
constexpr int AddButton = 1300000;

/// Takes a `libp::IntTupleRef` pair: the supply, and how much of it is in use.
constexpr Command<long long> Redraw{1010000};

void show(InteractiveNode& bar, int supply, int inUse);

} // namespace supply_bar

namespace NodeBuilder {

/// How much of the player's monster supply a maze takes.
Panel* createSupplyBar(int supply, int inUse);

} // namespace NodeBuilder
