/*
 * Reads a player's progress from `single_record`, where a key's presence means that the level is
 * cleared and its value holds the stars.
 */
#include "scenes/level/LevelProgress.h"

#include "game/rules/AppConst.h"
#include "services/session/VolatileData.h"

namespace {

constexpr int AllStars = 3;

} // namespace

LevelProgress LevelProgress::current()
{
    return LevelProgress(VolatileData::instance()->localuser().cast_immutable());
}

bool LevelProgress::hasCleared(int planet, int level) const
{
    return user.single_record().contains(levelKey(planet, level));
}

bool LevelProgress::isPlanetOpen(int planet) const
{
    // Planet 2 opens with the last level of planet 1. The tutorial's grant does not count here.
    return planet == 0 || hasCleared(planet - 1, AppConst::LevelsPerPlanet - 1);
}

bool LevelProgress::isLevelOpen(int planet, int level) const
{
    if (level == 0)
        return isPlanetOpen(planet);
    // With the grant, levels 0 to 2 count as won, so level 3 opens without a record.
    return hasCleared(planet, level - 1) || isGrantedByTutorial(planet, level - 1);
}

int LevelProgress::starsOf(int planet, int level) const
{
    // Comes first, so it outranks fewer stars on record.
    if (isGrantedByTutorial(planet, level))
        return AllStars;
    return hasCleared(planet, level) ? user.single_record().get<int>(levelKey(planet, level)) : 0;
}

bool LevelProgress::isGrantedByTutorial(int planet, int level) const
{
    return planet == 0 && level < TutorialLevels && user.flags().tutorial();
}
