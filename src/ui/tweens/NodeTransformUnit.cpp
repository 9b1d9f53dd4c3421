/*
 * Makes tweens as closures that set one property of a node from a progress value. A unit only
 * stores its window; turning the current time into progress is left to whoever calls apply. The
 * closures capture their end values and curve by copy, because they outlive the factory call.
 */
#include "ui/tweens/NodeTransformUnit.h"

#include "services/libgx/nodes.h"

#include <numbers>

using engine::Node;
using libp::intpol;
using libp::intpol_type;

namespace {

// Drops the fraction, so 254.9 becomes 254. Going through int makes values outside the range wrap,
// 256 to 0 and -1 to 255, where a direct conversion from float would be undefined.
std::uint8_t toChannel(float value)
{
    return static_cast<std::uint8_t>(static_cast<int>(value));
}

// The minus sign reverses the direction: a quarter turn counter-clockwise, pi / 2, becomes -90.
float toClockwiseDegrees(float radians)
{
    return static_cast<float>(radians * -180.0 / std::numbers::pi);
}

} // namespace

NodeTransformUnit::NodeTransformUnit(Time begin, Time duration, Applier applier)
    : start(begin), length(duration), apply(std::move(applier))
{
}

NodeTransformUnit NodeTransformUnit::make_fade(Time start, Time length, float from, float to,
                                               intpol_type curve)
{
    // The ends are scaled from fractions to channel values before interpolating, so the fraction
    // is dropped only once, at the end.
    const auto fade = [=](Node* node, float t) {
        libgx::setOpacityRecursively(node,
                                     toChannel(intpol(from * engine::Opaque, to * engine::Opaque, t, curve)));
    };
    return {start, length, fade};
}

NodeTransformUnit NodeTransformUnit::make_scale(Time start, Time length, float from, float to,
                                                intpol_type curve)
{
    return {start, length, [=](Node* node, float t) { node->setScale(intpol(from, to, t, curve)); }};
}

NodeTransformUnit NodeTransformUnit::make_rotate(Time start, Time length, float from, float to,
                                                 intpol_type curve)
{
    const auto rotate = [=](Node* node, float t) {
        node->setRotation(intpol(toClockwiseDegrees(from), toClockwiseDegrees(to), t, curve));
    };
    return {start, length, rotate};
}

NodeTransformUnit NodeTransformUnit::make_paint(Time start, Time length, engine::Rgb from, engine::Rgb to,
                                                intpol_type curve)
{
    const auto paint = [=](Node* node, float t) {
        // Captures by reference, which is enough as it is used only within this call. Each channel
        // is interpolated by itself with the same progress and curve.
        const auto mix = [&](float first, float second) {
            return toChannel(intpol(first, second, t, curve));
        };
        node->setColor({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)});
    };
    return {start, length, paint};
}

NodeTransformUnit NodeTransformUnit::make_move(Time start, Time length, engine::Vec2 from, engine::Vec2 to,
                                               intpol_type curve)
{
    const auto move = [=](Node* node, float t) {
        // Sets both coordinates in one call from the same progress, so the axes stay in step.
        node->setPosition(intpol(from.x, to.x, t, curve), intpol(from.y, to.y, t, curve));
    };
    return {start, length, move};
}
