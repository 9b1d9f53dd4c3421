#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {
class Node;
}

enum class Tween {
    /// The scale, from 0 to 1 and back.
    Grow = 1001,
    Shrink = 1002,
    /// The same by way of 1.2.
    PopIn = 1011,
    PopOut = 1012,
    /// From below the screen to its middle and back, overshooting.
    Rise = 1021,
    Sink = 1022,
    /// Finishes at once and blocks nothing.
    None = 1040,
    /// Across an edge of an area.
    SlideIn = 1101,
    SlideOut = 1102,
};

enum class ScreenEdge { Unset = -1, Right, Top, Left, Bottom };

/// A tween for `BaseSceneEx::playAnimation`.
struct AniParam {
    using Finish = std::function<void(engine::Node*)>;

    /// How long dialogs and menus take to come and go.
    static constexpr int DialogMs = 250;

    /// A slide of the whole node across an edge of the screen.
    static AniParam slide(engine::Node* node, Tween type, ScreenEdge edge, float margin = 0,
                          int duration = DialogMs, Finish onFinished = {});

    /// Poses the node for a progress from 0 to 1. Throws for a slide without an edge.
    void apply(float ratio) const;

    engine::Node* node = nullptr;
    Tween type{};
    /// Milliseconds of game time.
    int duration = 0;

    // Slides only
    engine::Size area;
    /// The node's size along the slide.
    float extent = 0;
    /// Shifts the whole slide along its axis.
    float margin = 0;
    ScreenEdge direction = ScreenEdge::Unset;

    Finish onFinished;
};
