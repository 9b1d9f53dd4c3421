#pragma once

// The vocabulary of timed effects, on top of services/tasks/FrameTasks.h. A `ratio` runs from 0 to 1.
//
//     animateAndRemove(spark, 0, 500, [spark](float ratio) {
//         spark->setScale(motion::follow(ratio, 0, {{0.8F, 1.2F, motion::EaseOut}, {1, 1}}));
//         spark->setOpacity(motion::opacity(motion::thereAndBack(ratio, 0, engine::Opaque)));
//     });

#include "engine/core/Geometry.h"
#include "foundation/geometry/intpol.h"

#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>

namespace engine {
class Node;
class ParticleSystem;
struct ParticleSettings;
} // namespace engine

namespace motion {

constexpr float Pi = std::numbers::pi_v<float>;

using Curve = libp::intpol_type;
constexpr Curve Linear = libp::intpol_linear;
constexpr Curve EaseOut = libp::intpol_u;
constexpr Curve EaseIn = libp::intpol_d;
constexpr Curve EaseInOut = libp::intpol_du;

/// A stretch of a value's course: it arrives at `value` when the ratio reaches `until`.
struct Leg {
    float until = 1;
    float value = 0;
    Curve curve = Linear;
};

/// The value that sets out from `start` and takes the legs in turn. It rests after the last.
float follow(float ratio, float start, std::initializer_list<Leg> legs);

/// At `from` at both ends, and at `to` half-way.
float thereAndBack(float ratio, float from, float to, Curve curve = Linear);

/// The progress inside the window from `begin` to `end`: 0 before it and 1 after it.
float within(float ratio, float begin, float end);

engine::Vec2 between(engine::Vec2 from, engine::Vec2 to, float ratio, Curve curve = Linear);

/// The angle is in radians, counter-clockwise from the right.
engine::Vec2 polar(float distance, float angle);

/// Truncates a computed opacity.
constexpr int opacity(float value)
{
    return static_cast<int>(value);
}

} // namespace motion

using MotionStep = std::function<void(float ratio)>;

/// Calls `step` on every frame of each period, for as long as `owner` lives.
void loopMotion(engine::Node* owner, long long delay, long long period, const MotionStep& step);

/// Calls `step` on every frame but the last, which calls `arrive`, if there is one, and removes the node.
void animateAndRemove(engine::Node* node, long long delay, long long duration, const MotionStep& step,
                      const std::function<void()>& arrive = {});

/// An emitter of the named frame that removes itself `seconds` after it has joined the scene.
engine::ParticleSystem* createBurst(const std::string& frame, const engine::ParticleSettings& settings,
                                    float seconds);
