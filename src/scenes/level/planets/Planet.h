#pragma once

/// The planets in the order of the carousel, by their English names.
namespace Planet {

constexpr int Meadow = 0;
constexpr int Halo = 1;
constexpr int Turbo = 2;
constexpr int Bastion = 3;
constexpr int Glacia = 4;
constexpr int Vortex = 5;
constexpr int Totem = 6;
constexpr int Circuit = 7;
constexpr int Mandala = 8;

} // namespace Planet
