#pragma once

#include "maps/design/Symmetry.h"

#include <map>
#include <string>

namespace maps {

/// The character of a family of mazes: what its drafts must keep to, and how well they like each shape.
struct Style {
    /// A draft has one of these.
    std::vector<Symmetry> symmetries;
    int fewestLoops = 3;
    int mostLoops = 6;
    /// Half of the drafts have none, the others this many.
    int tunnels = 0;

    double horizontals = 0; ///< A path running straight through a vertex.
    double verticals = 0;
    double hairpins = 0; ///< Two bends the same way, one piece apart.
    double stairs = 0;   ///< Two bends opposite ways, one piece apart.
    double echoes = 0;   ///< A bend that lies inside another.
    double rim = 0;      ///< A path along the edge of the board.
};

/// By name. Planets 1 to 8 have one each.
const std::map<std::string, Style>& styles();

} // namespace maps
