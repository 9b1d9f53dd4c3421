#pragma once

/// The nine monsters that the game fields. They are plain numbers because maps, rosters and file names
/// carry them, and the gaps between them may occur in a map.
namespace MonsterKind {

/// The player, or a roster slot whose monster was sold.
constexpr int None = -1;

/// Only walks.
constexpr int Walker = 0;
/// Unseen until the player comes near.
constexpr int Lurker = 1;
/// Stops, charges and fires a beam across the board.
constexpr int Beamer = 2;
/// Only walks, but fast.
constexpr int Sprinter = 4;
/// Turns round when the player is nearer behind it.
constexpr int Turner = 6;
/// Freezes the bridges that it crosses.
constexpr int Freezer = 10;
/// Rushes at a player who comes near.
constexpr int Charger = 13;
/// Fires missiles along the path, both ways.
constexpr int Launcher = 14;
/// Hops to the other arm of a bridge.
constexpr int Hopper = 15;

/// The highest number that is set aside for monsters.
constexpr int Last = 35;

} // namespace MonsterKind
