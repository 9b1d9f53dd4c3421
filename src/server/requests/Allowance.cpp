#include "server/requests/Allowance.h"

#include "foundation/time/Clock.h"

#include <algorithm>
#include <iterator>

namespace server {
namespace {

/// Beyond this many addresses, those whose budget is whole again are forgotten.
constexpr std::size_t MaxRemembered = 1 << 16;

} // namespace

Allowance::Spending Allowance::current(std::uint32_t address, long long now) const
{
    const auto known = spending.find(address);
    if (known == spending.end())
        return {.since = now};
    const Spending& before = known->second;
    const long long refilled = std::max(now - before.since, 0LL) / refillMs;
    if (refilled >= before.spent)
        return {.since = now};
    return {.spent = before.spent - refilled, .since = before.since + refilled * refillMs};
}

bool Allowance::isSpent(std::uint32_t address) const
{
    return current(address, libp::monotonic_now()).spent >= burst;
}

bool Allowance::spend(std::uint32_t address)
{
    const long long now = libp::monotonic_now();
    Spending updated = current(address, now);
    if (updated.spent >= burst)
        return false;
    ++updated.spent;
    if (spending.size() >= MaxRemembered)
        forgetRefilled(now);
    spending[address] = updated;
    return true;
}

void Allowance::forgetRefilled(long long now)
{
    std::erase_if(spending, [&](const auto& entry) { return current(entry.first, now).spent == 0; });
}

} // namespace server
