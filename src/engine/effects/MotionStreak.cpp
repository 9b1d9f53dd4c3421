/*
 * Keeps a trail of ageing joints in the parent's space and turns it into a strip of quads whenever
 * it is drawn. update() ages and drops joints before it may add one at the present position;
 * draw() builds a cross-section at each joint and links neighbours with three quads. Joints don't
 * follow the node, so drawing first takes the node's own transform back out of `toWorld`.
 */
#include "engine/effects/MotionStreak.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

MotionStreak* MotionStreak::create(Settings settings)
{
    return engine::create<MotionStreak>(std::move(settings));
}

MotionStreak::MotionStreak(Settings settings) : settings(std::move(settings))
{
    setColor(this->settings.color);
    scheduleUpdate();
}

void MotionStreak::update(float seconds)
{
    for (Joint& joint : joints)
        joint.age += seconds;
    std::erase_if(joints, [this](const Joint& joint) { return joint.age >= settings.fadeSeconds; });

    // The trail may just have aged away entirely; it then restarts with one joint, which the next
    // movement needs as its beginning.
    if (joints.empty() || getPosition().dist(joints.back().position) >= settings.shortestSegment)
        joints.push_back({.position = getPosition()});
}

void MotionStreak::draw(Renderer& renderer, const Transform& toWorld)
{
    const Transform parentToWorld = toWorld * getTransformToParent().inverse();
    const float pixelsPerPoint = renderer.getPixelsPerPoint() * parentToWorld.largestScale();
    if (joints.size() < 2 || pixelsPerPoint == 0)
        return;

    // The rim is one pixel wide, but no wider than the ribbon, or the inner offset would turn
    // negative. A width of 10 at 2 pixels a point gives a rim of 0.5: solid up to 4.75 from the
    // middle, clear at 5.25.
    const float rim = std::min(1 / pixelsPerPoint, settings.width);
    quads.clear();
    CrossSection from = crossSection(0, rim);
    for (std::size_t index = 1; index < joints.size(); ++index) {
        const CrossSection to = crossSection(index, rim);
        for (std::size_t side = 0; side + 1 < to.size(); ++side)
            quads.push_back({from[side], from[side + 1], to[side + 1], to[side]});
        from = to;
    }
    renderer.drawQuads({.texture = settings.texture, .tint = getTint()}, quads, parentToWorld);
}

MotionStreak::CrossSection MotionStreak::crossSection(std::size_t index, float rim) const
{
    const Joint& joint = joints[index];
    const std::size_t last = joints.size() - 1;
    // Taking the direction from the neighbours on both sides gives adjoining quads one shared edge
    // at a bend; an end joint stands in for its missing neighbour.
    const Vec2 along =
        joints[std::min(index + 1, last)].position - joints[index > 0 ? index - 1 : 0].position;
    const Vec2 across = Vec2{-along.y, along.x}.normalize();

    const Vec2 inner = across * ((settings.width - rim) / 2);
    const Vec2 outer = across * ((settings.width + rim) / 2);
    const float v = static_cast<float>(index) / static_cast<float>(last);
    const Rgba solid = toRgba({1, 1, 1, 1 - joint.age / settings.fadeSeconds});
    const Rgba clear = withAlpha(colors::White, 0);
    return {{{joint.position + outer, {0, v}, clear},
             {joint.position + inner, {0, v}, solid},
             {joint.position - inner, {1, v}, solid},
             {joint.position - outer, {1, v}, clear}}};
}

} // namespace engine
