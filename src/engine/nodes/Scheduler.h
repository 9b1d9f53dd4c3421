#pragma once

#include "engine/nodes/Node.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Runs the actions and updates of the running nodes, each kind in the order in which the nodes asked for it;
/// what a node asked for before it joined the running scene counts from when it joined.
class Scheduler {
public:
    /// Sets a tree running.
    void start(Node& root) { root.setScheduler(this); }
    /// Stops it and ends its actions.
    void stop(Node& root);

    /// First all actions, then all updates. A node that an update adds is updated in the same frame, so that
    /// it is never drawn untouched; what that one adds waits for the next frame, so that a frame always ends.
    void runFrame(float seconds);
    std::uint64_t getFrameCount() const { return frame; }

    /// Enters the node in the lists that it needs now, and takes it off the others.
    void refresh(Node& node);
    void forget(Node& node);

private:
    /// A list that may change while it is walked: a node that leaves only makes a gap.
    class Roster {
    public:
        explicit Roster(int Node::Slots::*slotOfNode) : slot(slotOfNode) {}

        void setListed(Node& node, bool listed);
        void closeGaps();
        std::size_t size() const { return nodes.size(); }
        /// Null for a gap.
        Node* at(std::size_t index) const { return nodes[index]; }

    private:
        int Node::Slots::*slot;
        std::vector<Node*> nodes;
        bool hasGaps = false;
    };

    void runActions(float seconds);
    void runUpdates(std::size_t first, std::size_t end, float seconds);

    Roster animated{&Node::Slots::actions};
    Roster updated{&Node::Slots::update};
    std::uint64_t frame = 0;
};

} // namespace engine
