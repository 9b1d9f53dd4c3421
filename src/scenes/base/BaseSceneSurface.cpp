#include "scenes/base/BaseSceneSurface.h"

#include "foundation/error.h"

#include <algorithm>

void BaseSceneSurface::add(int key, InteractiveNode* node)
{
    if (contains(key))
        throw libp::error("BaseSceneSurface::add() Key is duplicated!");
    order.push_front({key, node});
}

// By key: were the entry found by its node, a node registered under two keys would lose the other key's
// entry and keep this one.
bool BaseSceneSurface::remove(int key)
{
    return std::erase_if(order, [key](const Entry& entry) { return entry.key == key; }) > 0;
}

InteractiveNode* BaseSceneSurface::get(int key) const
{
    const auto found = std::ranges::find(order, key, &Entry::key);
    return found == order.end() ? nullptr : found->node.get();
}

void BaseSceneSurface::set_focused(int key)
{
    if (!contains(key))
        throw libp::error("BaseSceneSurface::set_focused() Key is not found!");
    focused = {key, get(key)};
}

BaseSceneSurface::Entry BaseSceneSurface::find(engine::Vec2 point) const
{
    // A node that has left the scene may still be registered (the entry keeps it alive): it must not take a
    // touch where it is no longer shown.
    const auto takes = [point](const Entry& entry) {
        return entry.node->isRunning() && entry.node->isTouchable() && entry.node->checkTouched(point);
    };
    if (focused.node)
        return takes(focused) ? focused : Entry{};
    const auto found = std::ranges::find_if(order, takes);
    return found == order.end() ? Entry{} : *found;
}
