#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <concepts>
#include <functional>
#include <vector>

// Every action is linear and timed in seconds; one of no duration jumps to its end. Time left over by one
// step goes to the next, so loops don't drift.
//
//     node->run(sequence(delay(1), fadeOut(0.2F), removeSelf()));

namespace engine {

class Node;

/// One after the other. Steps of no duration that directly follow a `removeSelf` still run.
Action sequence(std::vector<Action> steps);
/// All at once; ends with the longest.
Action spawn(std::vector<Action> steps);
/// A body of no duration runs once a frame.
Action repeatForever(Action body);

template <std::same_as<Action>... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <std::same_as<Action>... More>
Action spawn(Action first, More... more)
{
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

Action delay(float seconds);

/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);

/// Degrees are clockwise.
Action rotateBy(float seconds, float degrees);
/// Turns the shorter way.
Action rotateTo(float seconds, float degrees);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);

/// Fades start from the opacity that the node has by then.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action call(std::function<void()> function);
/// Passes the node that runs the action.
Action call(std::function<void(Node&)> function);
Action removeSelf();

} // namespace engine
