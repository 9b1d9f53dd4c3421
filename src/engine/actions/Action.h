#pragma once

#include <memory>

namespace engine {

class ActionStep;

/// A recipe for changing a node over time, made by the functions of Actions.h and started with Node::run.
/// It is a value: one action may run on any number of nodes.
class Action {
public:
    explicit Action(std::unique_ptr<ActionStep> root);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// In seconds; infinite when it holds a `repeatForever`.
    double getDuration() const;

    ActionStep& getStep() { return *step; }

private:
    std::unique_ptr<ActionStep> step;
};

} // namespace engine
