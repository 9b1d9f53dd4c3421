#pragma once

class Panel;

namespace life_bar {

/// The stars are the marked nodes from `FirstStar` up.
constexpr int FirstStar = 1300000;
constexpr int StarCount = 3;

/// Command; takes the life as an integer.
constexpr int Redraw = 1010000;

} // namespace life_bar

namespace NodeBuilder {

/// Shows no number until its first redraw.
Panel* createLifeBar(int maximum);

} // namespace NodeBuilder
