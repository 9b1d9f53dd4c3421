/*
 * Turns a ratio from 0 to 1 into values along a course, and runs such courses as frame tasks on
 * nodes. The value functions keep no state, so a step can work out each frame from its ratio
 * alone.
 */
#include "builders/effects/Motion.h"

#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/geometry/PolarPoint.h"
#include "services/tasks/FrameTasks.h"
#include "ui/Layout.h"

#include <algorithm>

namespace motion {

// Legs must come in rising order of `until`; with none, the result is `start`. From 0 with linear
// legs {0.8, 1.2} and {1, 1}, ratio 0.9 is half-way through the second leg and gives 1.1.
float follow(float ratio, float start, std::initializer_list<Leg> legs)
{
    Leg previous{0, start};
    for (const Leg& leg : legs) {
        if (ratio < leg.until)
            return libp::intpol(previous.value, leg.value, within(ratio, previous.until, leg.until),
                                leg.curve);
        previous = leg;
    }
    return previous.value;
}

float thereAndBack(float ratio, float from, float to, Curve curve)
{
    return follow(ratio, from, {{0.5F, to, curve}, {1, from, curve}});
}

// `begin` and `end` must differ, as their distance is the divisor.
float within(float ratio, float begin, float end)
{
    return std::clamp((ratio - begin) / (end - begin), 0.F, 1.F);
}

engine::Vec2 between(engine::Vec2 from, engine::Vec2 to, float ratio, Curve curve)
{
    return {libp::intpol(from.x, to.x, ratio, curve), libp::intpol(from.y, to.y, ratio, curve)};
}

engine::Vec2 polar(float distance, float angle)
{
    return libp::PolarPoint(distance, angle).toFloatPoint();
}

} // namespace motion

void loopMotion(engine::Node* owner, long long delay, long long period, const MotionStep& step)
{
    owner->addChild(DependentRepeatTask::createLoop(
        delay, period, [step](DependentRepeatTaskContext task) { step(task.ratio()); }));
}

void animateAndRemove(engine::Node* node, long long delay, long long duration, const MotionStep& step,
                      const std::function<void()>& arrive)
{
    // The step never sees the last frame, so don't rely on its value at ratio 1. `arrive` runs
    // before the removal, while the node is still in place.
    animateAfter(node, delay, duration, [node, step, arrive](float ratio, bool last) {
        if (!last) {
            step(ratio);
            return;
        }
        if (arrive)
            arrive();
        node->removeFromParent();
    });
}

engine::ParticleSystem* createBurst(const std::string& frame, const engine::ParticleSettings& settings,
                                    float seconds)
{
    auto* burst = engine::ParticleSystem::create(createSprite(frame)->getFrame(), settings);
    burst->run(engine::sequence(engine::delay(seconds), engine::removeSelf()));
    return burst;
}
