#pragma once

#include "game/rules/AppConst.h"

/// The layers of the level scene and of the preview, below `SceneZ::Dialogs`.
namespace LevelZ {
constexpr int Background = 1000;
constexpr int Interface = 2000;
} // namespace LevelZ

namespace level_scene {

/// A page for each planet, and the closing page.
constexpr int PageCount = AppConst::PlanetCount + 1;
constexpr int ClosingPage = PageCount - 1;

// Marked on the scene: the strips of the background.
constexpr int Sky = 1100;
constexpr int NearStars = 1101;
constexpr int FarStars = 1102;

// Marked on the scene, and on its first input surface.
constexpr int Carousel = 2100;
constexpr int BackButton = 2101;
constexpr int SearchButton = 2104;
constexpr int LeaderboardButton = 2105;
constexpr int AchievementsButton = 2106;
constexpr int NextButton = 2108;

/// Alone on the input surface of a guide.
constexpr int GuideButton = 1550000;

// Registered with the carousel.

constexpr int page(int planet)
{
    return 1300000 + planet;
}

constexpr int planetButton(int planet)
{
    return 1410000 + planet;
}

constexpr int levelButton(int planet, int level)
{
    return planet * AppConst::LevelsPerPlanet + level;
}

} // namespace level_scene

namespace preview_scene {
constexpr int BackButton = 101103;
constexpr int UnlockButton = 101104;
} // namespace preview_scene
