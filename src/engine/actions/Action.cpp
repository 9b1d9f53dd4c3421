/*
 * Copying clones the step along with its progress, so each copy advances on its own. A moved-from
 * action has no step and can't be copied.
 */
#include "engine/actions/Action.h"

#include "engine/actions/ActionStep.h"

namespace engine {

Action::Action(std::unique_ptr<ActionStep> root) : step(std::move(root)) {}

Action::Action(const Action& other) : step(other.step->clone()) {}

Action::Action(Action&& other) noexcept = default;

Action& Action::operator=(Action other) noexcept
{
    step.swap(other.step);
    return *this;
}

Action::~Action() = default;

double Action::getDuration() const
{
    return step->getDuration();
}

} // namespace engine
