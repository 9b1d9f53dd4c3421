#pragma once

/// The stages of the first-run tutorial, which the scenes hand on to each other. They are compared by size.
namespace TutorialStage {

constexpr int None = 0;
/// The first three levels of the first planet.
constexpr int FirstLevels = 1;
constexpr int FirstLevelsDone = 2;
/// The lobby shows how to empty the mine.
constexpr int Mine = 3;
/// The replay of an attack on the player's maze.
constexpr int Replay = 4;
/// The lobby points at the editor.
constexpr int ToEditor = 5;
constexpr int Editor = 6;
constexpr int MonsterUpgrade = 7;
/// The level scene points at the search for an opponent.
constexpr int ToInvasion = 8;
constexpr int InvasionEntry = 9;
/// The invasion is played; the lobby then shows the quests.
constexpr int Invasion = 10;
constexpr int Finishing = 11;
/// The tutorial plays that come before everything else.
constexpr int FirstPlay = 100;

} // namespace TutorialStage
