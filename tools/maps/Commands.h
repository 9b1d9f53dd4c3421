#pragma once

#include "maps/design/Drafter.h"

#include <string>
#include <vector>

/// What `quantiver-maps` does. Each command prints its result, and throws if it cannot do its work.
/// A `Selection` names maps by how their names begin; an empty one means all.
namespace maps {

using Selection = std::vector<std::string>;

void printDrafts(const std::string& style, DraftSize size, unsigned seed, int count);

/// Of the plans as they stand, or else of the maps that were built from them.
void printContactSheet(const Selection& selection, bool ofPlans, int columns);

/// Writes each plan's map and solution. Of `castings` that are won, it takes the one nearest the plan's aims.
void buildMaps(const Selection& selection, int castings, int jobs);

/// Solves the maps as they stand, for other devices too where it can.
void solveMaps(const Selection& selection, int jobs);

/// A line of figures for each map and its solution.
void printFigures(const Selection& selection);

/// Writes the replay that the lobby's tutorial shows: the first starter maze, cleared by its solution.
void recordTutorialReplay();

} // namespace maps
