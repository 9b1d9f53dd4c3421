#pragma once

#include "engine/input/Listeners.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// Delivers touches and keys to listeners, front to back: the overlay's first, then the scene's in the
/// reverse of their nodes' drawing order. A listener belongs to a node, hears only while that node runs
/// (hidden or not) and goes with it. Handlers may add and remove listeners and nodes.
class EventDispatcher {
public:
    explicit EventDispatcher(const Node& overlayRoot) : overlay(overlayRoot) {}

    void addTouchListener(Node& owner, TouchListener listener);
    void addKeyListener(Node& owner, KeyListener listener);
    void removeListeners(const Node& owner);
    /// Spares the listeners of the overlay.
    void removeAllListeners();

    // The window's input arrives here, and so does a test's. Locations are in world space.
    void touchBegan(Vec2 location, int id = 0);
    void touchMoved(Vec2 location, int id = 0);
    void touchEnded(Vec2 location, int id = 0);
    void cancelTouches();
    void keyPressed(Key key);
    void keyReleased(Key key);

private:
    struct Entry;
    using Entries = std::vector<std::weak_ptr<Entry>>;
    using TouchHandler = std::function<void(const Touch&)> TouchListener::*;
    using KeyHandler = std::function<void(Key)> KeyListener::*;

    /// A touch that is down, and the listeners that took it.
    struct Gesture {
        Touch touch;
        Entries takers;
    };

    void add(Node& owner, Entry entry);
    void removeIf(const std::function<bool(const Node&)>& matches);
    Entries frontToBack() const;
    void finishTouch(int id, TouchHandler handler);
    static void notify(const Gesture& gesture, TouchHandler handler);
    /// Returns the listeners that the key has reached.
    static Entries deliver(Key key, const Entries& listeners, KeyHandler handler);

    const Node& overlay;
    Entries entries;
    std::map<int, Gesture> gestures;
    std::map<Key, Entries> heldKeys;
};

} // namespace engine
