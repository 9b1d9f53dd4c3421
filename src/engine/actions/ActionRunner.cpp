/*
 * Keeps new actions in a waiting list until the next advance, so that callbacks can add or stop
 * actions without disturbing the loop over the running ones.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/actions/ActionStep.h"

#include <iterator>

namespace engine {

void ActionRunner::stop()
{
    waiting.clear();
    // A callback is inside the loop here. Clearing now would destroy the action being executed, so
    // only a flag is set.
    if (advancing)
        stopped = true;
    else
        running.clear();
}

void ActionRunner::advance(Node& node, float seconds)
{
    running.insert(running.end(), std::move_iterator(waiting.begin()), std::move_iterator(waiting.end()));
    waiting.clear();

    advancing = true;
    auto action = running.begin();
    try {
        while (action != running.end() && !stopped) {
            double left = seconds;
            const bool ended = action->getStep().advance({node, stopped}, left);
            action = ended ? running.erase(action) : std::next(action);
        }
    } catch (...) {
        running.erase(action);
        finishAdvancing();
        throw;
    }
    finishAdvancing();
}

void ActionRunner::finishAdvancing()
{
    if (stopped)
        running.clear();
    advancing = false;
    stopped = false;
}

} // namespace engine
