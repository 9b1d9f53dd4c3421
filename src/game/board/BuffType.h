#pragma once

/// A timed state of a character. A character carries each at most once.
enum class BuffType : int {
    None = 0,

    Halted = 100,   ///< Dead, or about to turn round or charge.
    Landing = 101,  ///< Has just ridden a turning bridge.
    Hopping = 102,  ///< The hopper, on either side of its hop.
    Banished = 110, ///< Out of play altogether.
    Rooted = 111,   ///< Stands still, but goes on acting.

    Rush = 120,
    Haste = 121,
    BladeRush = 122, ///< The blade's lunge: banishes what it touches, and cannot be reversed.
    Slow = 130,
    SlowLight = 131,

    Cloak = 150,
    Invincible = 151,
    Shield = 152, ///< Takes one hit.
    Cannon = 153,
    Blade = 156,
    Revival = 157, ///< Takes one hit, once no shield is left.

    ShieldBreak = 160, ///< Grace after the shield is spent.
    Reviving = 161,    ///< The standstill after the revival is spent.
    ReviveGrace = 162,
};
