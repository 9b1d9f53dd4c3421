/*
 * Finds the topmost touched node by comparing paths from the root. findTouchTarget() keeps the
 * best candidate so far with its lineage, and isDrawnLater() decides at the point where two
 * lineages part, taking the order of children as the order of drawing.
 */
#include "ui/widgets/TouchTargets.h"

#include <algorithm>

using engine::Node;

namespace {

/// A node's ancestors from the root down, and last the node.
using Lineage = std::vector<const Node*>;

Lineage lineageOf(const Node& node)
{
    Lineage lineage;
    for (const Node* link = &node; link; link = link->getParent())
        lineage.push_back(link);
    std::ranges::reverse(lineage);
    return lineage;
}

std::ptrdiff_t indexAmongSiblings(const Node* node)
{
    const auto& siblings = node->getParent()->getChildren();
    return std::ranges::find(siblings, node, &engine::Ref<Node>::get) - siblings.begin();
}

/// Both must have the same root.
bool isDrawnLater(const Lineage& first, const Lineage& second)
{
    const auto [firstBranch, secondBranch] = std::ranges::mismatch(first, second);
    // Here the second is an ancestor of the first, or the same node. A child with a negative
    // z-order counts as drawn beneath its parent. The same node gives false, so one listed twice
    // keeps its lower id.
    if (secondBranch == second.end())
        return firstBranch != first.end() && (*firstBranch)->getZOrder() >= 0;
    if (firstBranch == first.end())
        return (*secondBranch)->getZOrder() < 0;
    return indexAmongSiblings(*firstBranch) > indexAmongSiblings(*secondBranch);
}

} // namespace

std::optional<int> findTouchTarget(const Node& owner, const TouchTargets& targets, engine::Vec2 point)
{
    const Node* root = lineageOf(owner).front();
    std::optional<int> topmost;
    Lineage topmostLineage;
    for (const auto& [id, target] : targets) {
        if (!target->isTouchable() || !target->checkTouched(point))
            continue;
        Lineage lineage = lineageOf(*target);
        // The roots are compared first, because lineages with different roots part at a node
        // without a parent, where indexAmongSiblings() needs one.
        if (lineage.front() == root && (!topmost || isDrawnLater(lineage, topmostLineage))) {
            topmost = id;
            topmostLineage = std::move(lineage);
        }
    }
    return topmost;
}
