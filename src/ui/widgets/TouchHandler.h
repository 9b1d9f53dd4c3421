#pragma once

#include "engine/core/Geometry.h"
#include "foundation/event.h"

namespace engine {
class Node;
}

/// What a node does with a gesture: one `on_began`, any number of `on_moved`, then `on_finished` if it was
/// released on the node and `on_canceled` otherwise. Points are in world space.
struct TouchHandler {
    using Event = libp::event<engine::Node*, engine::Vec2>;

    TouchHandler() = default;
    explicit TouchHandler(Event::Handler onTap) { on_finished += std::move(onTap); }

    Event on_began;
    Event on_moved;
    Event on_finished;
    Event on_canceled;
};
