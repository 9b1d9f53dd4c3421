#pragma once

#include "ui/widgets/InteractiveNode.h"

#include <deque>

/// The nodes that can take touches while this surface is the scene's top one. Registering a node does not add
/// it to the tree.
class BaseSceneSurface {
public:
    /// Names a surface wherever in the stack it has come to lie.
    enum class Id : int {};

    struct Entry {
        int key = 0;
        engine::Ref<InteractiveNode> node;
    };

    explicit BaseSceneSurface(Id id = {}) : identity(id) {}

    Id id() const { return identity; }

    bool contains(int key) const { return get(key) != nullptr; }
    /// Throws if the key is taken.
    void add(int key, InteractiveNode* node);
    /// False if there is no such key. The focus stays as it is.
    bool remove(int key);
    /// Null when the key is free.
    InteractiveNode* get(int key) const;

    /// While an entry is focused, no other takes a touch. Without one, the node is null.
    const Entry& get_focused() const { return focused; }
    /// Throws if there is no such key.
    void set_focused(int key);
    void unset_focused() { focused = {}; }

    /// The entry that a touch at the world point reaches; its node is null if there is none.
    Entry find(engine::Vec2 point) const;

    /// Newest first.
    auto begin() const { return order.begin(); }
    auto end() const { return order.end(); }

private:
    Id identity;
    Entry focused;
    std::deque<Entry> order;
};
