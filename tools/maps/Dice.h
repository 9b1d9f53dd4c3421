#pragma once

#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace maps {

/// Chance that falls the same way with every standard library, which its distributions do not promise.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    int below(std::ptrdiff_t limit) { return static_cast<int>(engine() % limit); }
    double between(double low, double high) { return low + (high - low) * below(Steps) / Steps; }

    template <typename Item>
    void shuffle(std::vector<Item>& items)
    {
        for (auto left = std::ssize(items); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    static constexpr int Steps = 1 << 20;

    std::mt19937 engine;
};

} // namespace maps
