#pragma once

#include "support/GameDriver.h"

namespace gallery {

/// Pictures of whole scenes, taken while the real game is played against a real server. A file in topics/
/// adds one, and names its pictures after it:
///
///     const bool Added = gallery::addTour("lobby", [](GameDriver& game) {
///         game.start();
///         game.settle();
///         game.snap("lobby_home");
///     });
struct Tour {
    /// Plays the tour, writing PNG files if there is a folder. Returns what was wrong, as `Studio::take`
    /// does. No studio may exist meanwhile.
    std::set<std::string> take(const std::string& language, const std::string& folder = "") const;

    std::string name;
    std::function<void(GameDriver&)> play;
};

bool addTour(const std::string& name, const std::function<void(GameDriver&)>& play);

const std::vector<Tour>& allTours();

} // namespace gallery
