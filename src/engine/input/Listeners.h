#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Key.h"

#include <functional>

namespace engine {

/// A finger, or the mouse while its left button is down.
struct Touch {
    int id = 0;
    Vec2 location; ///< In world space.
};

/// Any handler may be left empty.
struct TouchListener {
    /// Returns whether the listener takes the touch; only then does it hear the rest of it.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Keeps the touches it takes from the listeners behind it.
    bool swallows = false;
};

/// A held key does not repeat. Either handler may be left empty.
struct KeyListener {
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
    /// Keeps every key from the listeners behind it.
    bool swallows = false;
};

} // namespace engine
