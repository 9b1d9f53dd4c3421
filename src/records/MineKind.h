#pragma once

/// The mine's upgradable lines. The number is also the position in the user's `mine_level`.
namespace MineKind {

constexpr int Capacity = 0;
constexpr int Speed = 1;
/// The gold that each fallen invader leaves behind.
constexpr int DeadStock = 2;

constexpr int Count = 3;

} // namespace MineKind
