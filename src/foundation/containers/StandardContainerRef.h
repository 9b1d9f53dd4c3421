#pragma once

#include "foundation/containers/ContainerCursor.h"

#include <unordered_map>
#include <vector>

namespace libp {

/// Lets a plain function take a vector of T, or the keys of a map, without a copy. Meant to live for one
/// call: the container must outlive it and its cursors.
template <typename T>
class StandardContainerRef {
public:
    StandardContainerRef(const std::vector<T>& elements) { init(elements); }

    template <typename V>
    static StandardContainerRef make_keys(const std::unordered_map<T, V>& map)
    {
        StandardContainerRef keys;
        keys.init_keys(map);
        return keys;
    }

    ContainerCursor<T> begin() const { return begin_fn(container); }
    ContainerCursor<T> end() const { return end_fn(container); }
    bool empty() const { return empty_fn(container); }

private:
    StandardContainerRef() = default;

    template <typename Container>
    void init(const Container& elements)
    {
        refer<Container, &ContainerCursor<T>::template make<Container>>(elements);
    }

    template <typename Map>
    void init_keys(const Map& map)
    {
        refer<Map, &ContainerCursor<T>::template make_keys<Map>>(map);
    }

    template <typename Container, ContainerCursor<T> (*cursorAt)(typename Container::const_iterator)>
    void refer(const Container& target)
    {
        container = &target;
        begin_fn = [](const void* erased) {
            return cursorAt(static_cast<const Container*>(erased)->begin());
        };
        end_fn = [](const void* erased) { return cursorAt(static_cast<const Container*>(erased)->end()); };
        empty_fn = [](const void* erased) { return static_cast<const Container*>(erased)->empty(); };
    }

    const void* container = nullptr;
    ContainerCursor<T> (*begin_fn)(const void*) = nullptr;
    ContainerCursor<T> (*end_fn)(const void*) = nullptr;
    bool (*empty_fn)(const void*) = nullptr;
};

} // namespace libp
