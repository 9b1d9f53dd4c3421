#include "foundation/time/RechargePoint.h"

#include "foundation/error.h"
#include "foundation/time/Clock.h"

#include <algorithm>

namespace libp {
namespace {

void requireNotNegative(int count)
{
    if (count < 0)
        throw error("RechargePoint::pop() val should be positive.");
}

} // namespace

int RechargePoint::getPoint() const
{
    return static_cast<int>(std::min<long long>((now() - base_time) / interval, maximum));
}

void RechargePoint::push(int count)
{
    requireNotNegative(count);
    base_time -= count * interval;
}

bool RechargePoint::pop(int count)
{
    requireNotNegative(count);
    if (count > maximum)
        throw error("RechargePoint::pop() val should be lesser than maximum.");

    const bool full = getPoint() == maximum;
    const long long time = now();
    const long long newBase = full ? time - (maximum - count) * interval : base_time + count * interval;
    if (newBase > time)
        return false;
    base_time = newBase;
    return true;
}

long long RechargePoint::getRemainingTime() const
{
    return getPoint() == maximum ? -1 : interval - (now() - base_time) % interval;
}

} // namespace libp
