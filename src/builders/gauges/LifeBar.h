#pragma once

#include "ui/widgets/Commands.h"

class Panel;

namespace life_bar {

/// The stars are the marked nodes from `FirstStar` up.
constexpr int FirstStar = 1300000;
constexpr int StarCount = 3;

/// Takes the life.
constexpr Command<int> Redraw{1010000};

} // namespace life_bar

namespace NodeBuilder {

/// Shows no number until its first redraw.
Panel* createLifeBar(int maximum);

} // namespace NodeBuilder
