#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/Key.h"

#include <optional>

union SDL_Event;

namespace engine {

struct WindowEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, KeyPressed, KeyReleased, Hidden, Shown, Closed };

    Kind kind;
    int touchId = 0;
    Vec2 pixel; ///< Of a touch, from the lower left corner.
    Key key = Key::Back;

    /// Nothing for events that don't concern the engine. The system reports the mouse in `units`, which on a
    /// high-density display are fewer than the window's `pixels`.
    static std::optional<WindowEvent> from(const SDL_Event& event, PixelSize units, PixelSize pixels);
};

} // namespace engine
