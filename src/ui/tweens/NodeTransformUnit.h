#pragma once

#include "engine/nodes/Node.h"
#include "foundation/geometry/PercentBase.h"
#include "foundation/geometry/intpol.h"

#include <functional>

/// A tween over one window of a time line that its caller keeps; see `Helper::transform`.
class NodeTransformUnit {
public:
    /// A point or a stretch of the line: an int counts thousandths, a float is the fraction itself.
    using Time = libp::PercentBase<int, float, 1000>;
    /// Gets the progress through the window, from 0 to 1.
    using Applier = std::function<void(engine::Node*, float)>;

    NodeTransformUnit() = default;
    NodeTransformUnit(Time begin, Time duration, Applier applier);

    /// Opacity from 0 to 1, of the node and its descendants.
    static NodeTransformUnit make_fade(Time start, Time length, float from, float to,
                                       libp::intpol_type curve);
    static NodeTransformUnit make_scale(Time start, Time length, float from, float to,
                                        libp::intpol_type curve);
    /// Radians, counter-clockwise.
    static NodeTransformUnit make_rotate(Time start, Time length, float from, float to,
                                         libp::intpol_type curve);
    static NodeTransformUnit make_paint(Time start, Time length, engine::Rgb from, engine::Rgb to,
                                        libp::intpol_type curve);
    static NodeTransformUnit make_move(Time start, Time length, engine::Vec2 from, engine::Vec2 to,
                                       libp::intpol_type curve);

    Time start;
    Time length;
    Applier apply;
};
