#pragma once

#include "maps/play/Solution.h"

#include <string>
#include <vector>

/// The files of assets/maps. A map's name is its path there without ".xml", such as "single/single_0_3".
namespace maps {

/// Of all the maps that begin so, in order.
std::vector<std::string> mapNames(const std::string& prefix = "");

// These throw `libp::error` for a file that cannot be read or written.

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

std::string readMap(const std::string& name);
void writeMap(const std::string& name, const std::string& text);

Solution readSolution(const std::string& name);
void writeSolution(const std::string& name, const Solution& solution);

/// The text of each file of plans.
std::vector<std::string> readPlans();

} // namespace maps
