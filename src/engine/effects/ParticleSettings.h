#pragma once

#include "engine/core/Color.h"
#include "engine/render/Vertex.h"

namespace engine {

/// A value that each particle draws for itself, evenly from `mean` - `variance` to `mean` + `variance`.
struct Varying {
    float mean = 0;
    float variance = 0;
};

/// What particles do when their emitter moves.
enum class ParticleMotion {
    Free,    ///< They stay where in the world they were emitted.
    Relative ///< They move with it.
};

/// How a ParticleSystem emits. Particles start at the emitter, feel no gravity and keep their size.
///
///     {.count = 15, .life = {0.7F}, .speed = {300, 100}, .radialAcceleration = {-500}, .size = {40}}
struct ParticleSettings {
    /// How many live at once; each that dies is replaced.
    int count = 0;
    /// Seconds.
    Varying life;
    /// Points a second.
    Varying speed;
    /// Away from the emitter; negative pulls back.
    Varying radialAcceleration;
    /// Anticlockwise around the emitter.
    Varying tangentialAcceleration;
    /// The side of the square that the untrimmed picture fills, in points.
    Varying size;
    ParticleMotion motion = ParticleMotion::Free;

    /// A particle's colour runs from start to end over its life.
    RgbaF startColor{1, 1, 1, 1};
    RgbaF startColorVariance{0, 0, 0, 0};
    RgbaF endColor{1, 1, 1, 0};
    /// Degrees clockwise; a particle turns upright over its life.
    Varying startSpin;

    /// The direction of flight, in degrees anticlockwise from the right.
    Varying angle{0, 360};
    /// Particles a second, while there are fewer than `count`.
    float emissionRate = 1000;
    Blend blend = Blend::Additive;
};

} // namespace engine
