#include "foundation/geometry/Point.h"

namespace libp {
namespace {

int snap(float coordinate)
{
    constexpr double Grid = 0.0001;
    return static_cast<int>(std::llround(static_cast<float>(coordinate / Grid)));
}

} // namespace

std::uint64_t PointHashGenerator<float>::hash(float x, float y)
{
    return PointHashGenerator<int>::hash(snap(x), snap(y));
}

} // namespace libp
