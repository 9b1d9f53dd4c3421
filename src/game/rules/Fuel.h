#pragma once

/// Amounts of fuel, which the game shows and the server books.
namespace Fuel {

constexpr int PerLevel = 1;
constexpr int PerInvasion = 2;
constexpr int PerVideo = 2;

} // namespace Fuel

/// What the shop's fuel tab sells. The number is also the index of the purchase.
namespace FuelOffer {

constexpr int Video = 0;
constexpr int FullTank = 1;
constexpr int LargerTank = 2;

constexpr int Count = 3;

} // namespace FuelOffer
