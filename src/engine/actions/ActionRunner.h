#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

class Node;

/// The actions of one node. Their callbacks may add to them and stop them.
class ActionRunner {
public:
    void add(Action action) { waiting.push_back(std::move(action)); }
    void stop();
    bool isIdle() const { return waiting.empty() && (running.empty() || stopped); }

    /// Advances the actions in the order they were added. One that throws is dropped.
    void advance(Node& node, float seconds);

private:
    void finishAdvancing();

    std::vector<Action> running;
    std::vector<Action> waiting;
    bool advancing = false;
    bool stopped = false;
};

} // namespace engine
