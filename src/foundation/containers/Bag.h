#pragma once

#include "foundation/error.h"
#include "foundation/geometry/random.h"

#include <deque>
#include <utility>

namespace libp {

/// Gives its values back in random order.
template <typename T>
class Bag {
public:
    void push(const T& value) { values.push_back(value); }
    int size() const { return static_cast<int>(values.size()); }

    /// Removes one value, each with the same chance.
    T pop()
    {
        if (values.empty())
            throw error("Bag::pop() Bag is empty!");
        const auto drawn = values.begin() + libp::rand(size() - 1);
        T value = std::move(*drawn);
        values.erase(drawn);
        return value;
    }

private:
    std::deque<T> values;
};

} // namespace libp
