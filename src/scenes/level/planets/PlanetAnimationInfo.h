#pragma once

#include "engine/nodes/Node.h"

/// A sprite that exists only while the time of a cycle lies strictly between `start` and `end`. It is found
/// again by its tag, so the record keeps nothing from one frame to the next.
struct PlanetAnimationInfo {
    /// Creates, updates or removes the sprite. Colour, rotation, scale and z order count only at its
    /// creation.
    void play() const;

    engine::Node* parent = nullptr;
    engine::Rgb color = engine::colors::White;
    /// Milliseconds.
    long long now = 0;
    long long start = 0;
    long long end = 0;
    engine::Vec2 from{};
    /// Where the sprite has arrived at the end, with `move`.
    engine::Vec2 to{};
    /// Stretches `start` and `end`, but not `now`.
    float timeScale = 1;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    int zOrder = 0;
    int tag = engine::Node::NoTag;
    bool move = false;
    /// During the first half of the window, and the second.
    bool fadeIn = false;
    bool fadeOut = false;
    const char* texture = nullptr;
};

/// From 0 to 1 and back as `ratio` runs from 0 to 1, lingering at the top.
float swell(float ratio);
