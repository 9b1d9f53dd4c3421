#pragma once

#include <string_view>
#include <vector>

/// The files of assets/maps/opponents, which the build copies into OpponentFiles.cpp.in.
namespace server::opponent_files {

/// From easy to hard.
std::vector<std::string_view> mazes();

/// One line per maze: "NN nickname kind:level kind:level ...".
std::string_view rosters();

} // namespace server::opponent_files
