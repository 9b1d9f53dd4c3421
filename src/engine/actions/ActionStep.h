#pragma once

#include <memory>

namespace engine {

class Node;

/// The node that an action works on during one frame.
struct ActionTarget {
    Node& node;
    /// Turns true as soon as a callback ends the node's actions.
    const bool& stopped;
};

/// The recipe and the progress of one kind of action.
class ActionStep {
public:
    virtual ~ActionStep() = default;

    virtual std::unique_ptr<ActionStep> clone() const = 0;
    virtual double getDuration() const = 0;

    /// Goes back to the beginning, without effect on any node.
    virtual void rewind() = 0;
    /// Returns whether the step has ended, and then leaves the unused time in `seconds`.
    virtual bool advance(const ActionTarget& target, double& seconds) = 0;
};

} // namespace engine
