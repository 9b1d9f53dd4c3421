#pragma once

#include "foundation/geometry/QuadDirection.h"

#include <array>

/// What the reader and the writer of map text agree on.
namespace map_format {

constexpr int Version = 6;

/// The size of every maze that the game ships or edits, in cells.
constexpr int Rows = 9;
constexpr int Cols = 17;

/// Values of `ori`: the cell's bottom side and its right side.
constexpr int Horizontal = 0;
constexpr int Vertical = 1;

/// The heading for each value of `dir`; map text has a numbering of its own.
inline constexpr std::array Headings{libp::QuadDirection::Left, libp::QuadDirection::Right,
                                     libp::QuadDirection::Up, libp::QuadDirection::Down};

} // namespace map_format
