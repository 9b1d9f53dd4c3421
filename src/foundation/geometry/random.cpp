#include "foundation/geometry/random.h"

#include <mutex>
#include <optional>
#include <random>

namespace libp {
namespace {

// The draws of several threads take turns, so that neither source is used by two at once.
std::mutex sourceMutex;

std::random_device& device()
{
    static std::random_device instance{"/dev/urandom"};
    return instance;
}

// Opened as the library is loaded rather than at the first draw.
[[maybe_unused]] const std::random_device& opened = device();

/// Set only by seed_random; while it is empty every draw comes from the device.
std::optional<std::mt19937> repeatable;

template <typename Draw>
auto drawWith(Draw draw)
{
    const std::scoped_lock lock(sourceMutex);
    return repeatable ? draw(*repeatable) : draw(device());
}

} // namespace

int rand(int n)
{
    return drawWith([n](auto& source) { return std::uniform_int_distribution<int>(0, n)(source); });
}

float randf(float x)
{
    return drawWith(
        [x](auto& source) { return (x - 0.F) * std::generate_canonical<float, 24>(source) + 0.F; });
}

void seed_random(unsigned seed)
{
    const std::scoped_lock lock(sourceMutex);
    repeatable.emplace(seed);
}

} // namespace libp
