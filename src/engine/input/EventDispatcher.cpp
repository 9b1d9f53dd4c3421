/*
 * Routes touches and keys to listeners that their nodes keep alive, while the dispatcher holds
 * weak references. A press is offered to the active listeners, ranked by drawing order from the
 * front, until one swallows it. Those that took the touch or were reached by the key are
 * remembered, so what follows goes to them without a new ranking. Before each call `lockActive`
 * checks again, because an earlier handler may have removed the listener or its node.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {
namespace {

const Node& rootOf(const Node& node)
{
    return node.getParent() ? rootOf(*node.getParent()) : node;
}

/// A key that sorts nodes as they are drawn. From the root down it holds an odd number for the place of each
/// ancestor among its siblings, and last an even one for the node's own content among its children.
std::vector<std::ptrdiff_t> drawingRank(const Node& node, const Node& overlay)
{
    const auto& children = node.getChildren();
    const auto isBehind = [](const Node* child) { return child->getZOrder() < 0; };
    // Child i gets 2i + 1, and the content twice the number of children behind it. With one child
    // behind and two in front, the content is 2, among children 1, 3 and 5.
    std::vector<std::ptrdiff_t> rank{2 * std::count_if(children.begin(), children.end(), isBehind)};

    const Node* step = &node;
    for (; step->getParent(); step = step->getParent()) {
        const auto& siblings = step->getParent()->getChildren();
        rank.push_back(2 * (std::find(siblings.begin(), siblings.end(), step) - siblings.begin()) + 1);
    }
    // Ranks are compared from the root down, so the overlay's 1 puts its whole tree before any
    // other root's 0.
    rank.push_back(step == &overlay ? 1 : 0);
    std::reverse(rank.begin(), rank.end());
    return rank;
}

} // namespace

/// Held by its owner; the dispatcher only watches it.
struct EventDispatcher::Entry {
    const Node* owner = nullptr; ///< Null once removed.
    TouchListener touches;
    KeyListener keys;

    /// Null unless the listener still hears.
    static std::shared_ptr<Entry> lockActive(const std::weak_ptr<Entry>& watched)
    {
        auto entry = watched.lock();
        return entry && entry->owner && entry->owner->isRunning() ? entry : nullptr;
    }
};

void EventDispatcher::addTouchListener(Node& owner, TouchListener listener)
{
    add(owner, {.owner = &owner, .touches = std::move(listener)});
}

void EventDispatcher::addKeyListener(Node& owner, KeyListener listener)
{
    add(owner, {.owner = &owner, .keys = std::move(listener)});
}

void EventDispatcher::add(Node& owner, Entry entry)
{
    // Entries whose nodes are gone are dropped only here. Delivery walks copies of the list, so a
    // handler may add listeners meanwhile.
    std::erase_if(entries, [](const auto& watched) { return watched.expired(); });
    auto shared = std::make_shared<Entry>(std::move(entry));
    entries.push_back(shared);
    owner.keepAlive(std::move(shared));
}

void EventDispatcher::removeListeners(const Node& owner)
{
    removeIf([&](const Node& node) { return &node == &owner; });
}

void EventDispatcher::removeAllListeners()
{
    // A detached node is its own root, so its listeners go too.
    removeIf([this](const Node& node) { return &rootOf(node) != &overlay; });
}

void EventDispatcher::removeIf(const std::function<bool(const Node&)>& matches)
{
    // Only marks the entry: the node still holds it, so a handler that removes its own listener
    // isn't destroyed while it runs.
    for (const auto& watched : entries) {
        const auto entry = watched.lock();
        if (entry && entry->owner && matches(*entry->owner))
            entry->owner = nullptr;
    }
}

EventDispatcher::Entries EventDispatcher::frontToBack() const
{
    // Equal ranks keep insertion order, so of two listeners on one node the one added first hears
    // first.
    std::multimap<std::vector<std::ptrdiff_t>, std::weak_ptr<Entry>, std::greater<>> ranked;
    for (const auto& watched : entries) {
        if (const auto entry = Entry::lockActive(watched))
            ranked.emplace(drawingRank(*entry->owner, overlay), watched);
    }
    Entries sorted;
    for (const auto& place : ranked)
        sorted.push_back(place.second);
    return sorted;
}

void EventDispatcher::touchBegan(Vec2 location, int id)
{
    // A touch that begins again under an id still in use cancels the old one, so its takers hear
    // an ending.
    finishTouch(id, &TouchListener::onCancelled);

    Gesture gesture{.touch = {id, location}};
    for (const auto& watched : frontToBack()) {
        const auto entry = Entry::lockActive(watched);
        if (!entry || !entry->touches.onBegan || !entry->touches.onBegan(gesture.touch))
            continue;
        gesture.takers.push_back(watched);
        if (entry->touches.swallows)
            break;
    }
    gestures[id] = std::move(gesture);
}

void EventDispatcher::touchMoved(Vec2 location, int id)
{
    if (const auto found = gestures.find(id); found != gestures.end()) {
        found->second.touch.location = location;
        // A copy, because a handler may cancel the touch.
        notify(Gesture(found->second), &TouchListener::onMoved);
    }
}

void EventDispatcher::touchEnded(Vec2 location, int id)
{
    if (const auto found = gestures.find(id); found != gestures.end())
        found->second.touch.location = location;
    finishTouch(id, &TouchListener::onEnded);
}

void EventDispatcher::cancelTouches()
{
    while (!gestures.empty())
        finishTouch(gestures.begin()->first, &TouchListener::onCancelled);
}

void EventDispatcher::finishTouch(int id, TouchHandler handler)
{
    // Taken out of the map before the handlers run, so one that cancels touches finds it gone and
    // the takers aren't told twice.
    if (const auto finished = gestures.extract(id))
        notify(finished.mapped(), handler);
}

void EventDispatcher::notify(const Gesture& gesture, TouchHandler handler)
{
    for (const auto& watched : gesture.takers) {
        const auto entry = Entry::lockActive(watched);
        if (entry && entry->touches.*handler)
            (entry->touches.*handler)(gesture.touch);
    }
}

void EventDispatcher::keyPressed(Key key)
{
    heldKeys[key] = deliver(key, frontToBack(), &KeyListener::onPressed);
}

void EventDispatcher::keyReleased(Key key)
{
    // Only those that heard the press, so that a key which closes one screen doesn't act on the next as well.
    const auto held = heldKeys.extract(key);
    deliver(key, held ? held.mapped() : frontToBack(), &KeyListener::onReleased);
}

EventDispatcher::Entries EventDispatcher::deliver(Key key, const Entries& listeners, KeyHandler handler)
{
    Entries reached;
    for (const auto& watched : listeners) {
        const auto entry = Entry::lockActive(watched);
        if (!entry)
            continue;
        // Counts as reached even without a handler for the press, so a listener with only
        // `onReleased` hears the release.
        reached.push_back(watched);
        if (entry->keys.*handler)
            (entry->keys.*handler)(key);
        if (entry->keys.swallows)
            break;
    }
    return reached;
}

} // namespace engine
