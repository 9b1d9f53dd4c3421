#pragma once

#include "foundation/geometry/QuadDirection.h"
#include "maps/design/Sketch.h"

#include <optional>
#include <string>
#include <vector>

namespace maps {

/// What a designer writes down for one map; docs/content.md has the notation.
struct Plan {
    struct Place {
        libp::Point<float> piece;
        libp::QuadDirection heading;
    };

    struct Role {
        int kind;                   ///< `MonsterKind::None` for the runner.
        std::optional<Place> place; ///< Left to the casting if there is none.
    };

    struct Star {
        libp::Point<float> piece;
        int seconds;
    };

    /// All the plans of a file. Throws `libp::error`, naming the map, for a mistake.
    static std::vector<Plan> parseAll(const std::string& text);

    /// With the roles that have a place.
    std::string mapText() const;

    std::string name; ///< The map's path below assets/maps, without ".xml".
    Sketch sketch;
    std::vector<Role> cast; ///< The runner first.
    std::vector<Star> stars;
    bool rostered = false; ///< The monsters are the slots of a roster, in order.

    // What the casting aims for; 0 if it doesn't matter.
    int seconds = 0;  ///< Of the solution.
    int survival = 0; ///< See `noviceSurvival`.
};

} // namespace maps
