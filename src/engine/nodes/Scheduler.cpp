/*
 * Drives actions, then updates, once per frame from two rosters of plain node pointers. A node
 * stores its index in both, so it can be unlisted without a search. Unlisting only blanks the
 * place, so that the loops can go on by index while callbacks change the scene; gaps close when
 * the next frame starts.
 */
#include "engine/nodes/Scheduler.h"

#include "engine/actions/ActionRunner.h"

namespace engine {

void Scheduler::stop(Node& root)
{
    root.setScheduler(nullptr);
    root.stopActionsOfTree();
}

void Scheduler::runFrame(float seconds)
{
    ++frame;
    animated.closeGaps();
    updated.closeGaps();

    runActions(seconds);
    // Nodes listed during the first pass are updated this frame too; those listed during the
    // second wait for the next.
    const std::size_t established = updated.size();
    runUpdates(0, established, seconds);
    runUpdates(established, updated.size(), seconds);
}

void Scheduler::refresh(Node& node)
{
    animated.setListed(node, node.hasActions());
    updated.setListed(node, node.wantsUpdates);
}

void Scheduler::forget(Node& node)
{
    animated.setListed(node, false);
    updated.setListed(node, false);
}

void Scheduler::runActions(float seconds)
{
    // The end is fixed first, so nodes listed by a running action wait a frame.
    for (std::size_t index = 0, end = animated.size(); index < end; ++index) {
        Node* node = animated.at(index);
        if (!node)
            continue;
        node->actions->advance(*node, seconds);
        if (!node->hasActions())
            animated.setListed(*node, false);
    }
}

void Scheduler::runUpdates(std::size_t first, std::size_t end, float seconds)
{
    for (std::size_t index = first; index < end; ++index) {
        Node* node = updated.at(index);
        // A node that left and came back is listed anew, but has had its turn.
        if (node && std::exchange(node->lastUpdateFrame, frame) != frame)
            node->update(seconds);
    }
}

void Scheduler::Roster::setListed(Node& node, bool listed)
{
    int& index = node.slots.*slot;
    if (listed == (index != Node::Slots::None))
        return;
    if (listed) {
        index = static_cast<int>(nodes.size());
        nodes.push_back(&node);
    } else {
        nodes[std::exchange(index, Node::Slots::None)] = nullptr;
        hasGaps = true;
    }
}

void Scheduler::Roster::closeGaps()
{
    if (!std::exchange(hasGaps, false))
        return;
    std::erase(nodes, nullptr);
    // Places have moved, so each node's stored index is rewritten.
    for (int index = 0; Node * node : nodes)
        node->slots.*slot = index++;
}

} // namespace engine
