#include "foundation/geometry/random.h"

#include <mutex>
#include <random>

namespace libp {
namespace {

std::mutex engineMutex;

std::mt19937& engine()
{
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

int rand(int n)
{
    const std::scoped_lock lock(engineMutex);
    return std::uniform_int_distribution<int>(0, n)(engine());
}

float randf(float x)
{
    const std::scoped_lock lock(engineMutex);
    return x * std::generate_canonical<float, 24>(engine());
}

void seed_random(unsigned seed)
{
    const std::scoped_lock lock(engineMutex);
    engine().seed(seed);
}

} // namespace libp
