#pragma once

/// What the player can take into a play. The number is also the position in the user's `starting_item`.
namespace StartingItem {

constexpr int None = 0;
constexpr int Blade = 1;
constexpr int Cannon = 2;
constexpr int Cloak = 3;
constexpr int Shield = 4;

constexpr int First = Blade;
constexpr int Last = Shield;

} // namespace StartingItem
