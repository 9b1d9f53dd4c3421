#pragma once

#include <string>

// Both throw `std::out_of_range` unless the league is 1 to 15.
namespace NodeBuilder {

/// "Gold League II".
std::string createLeagueName(int league);
/// "Gold II".
std::string createLeagueShortName(int league);

} // namespace NodeBuilder
