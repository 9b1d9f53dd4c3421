#pragma once

#include "foundation/geometry/Point.h"

#include <map>
#include <unordered_map>

/// The objects of one layer of the editor, found by key or by position and walked in key order. Two objects
/// never share a position, and a reference stays valid until its object is removed.
template <typename Object>
class ObjectLayer {
public:
    /// The object's position must be free.
    void add(const Object& object)
    {
        objects.emplace(object.key, object);
        keys.emplace(object.pos, object.key);
    }

    void remove(int key)
    {
        keys.erase(get(key).pos);
        objects.erase(key);
    }

    /// `pos` must be free.
    void move(int key, libp::Point<float> pos)
    {
        Object& object = get(key);
        keys.erase(object.pos);
        object.pos = pos;
        keys.emplace(pos, key);
    }

    bool contains(int key) const { return objects.contains(key); }
    /// Throws `std::out_of_range` for a key of another layer.
    Object& get(int key) { return objects.at(key); }
    const Object& get(int key) const { return objects.at(key); }

    /// Null if nothing stands there.
    const Object* at(libp::Point<float> pos) const
    {
        const auto found = keys.find(pos);
        return found != keys.end() ? &get(found->second) : nullptr;
    }

    bool empty() const { return objects.empty(); }
    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }

private:
    std::map<int, Object> objects;
    std::unordered_map<libp::Point<float>, int> keys;
};
