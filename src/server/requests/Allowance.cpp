/*
 * Works out refills only when a spender is looked up, so no timer is needed. The map holds the
 * amounts and the list the order of spending; `spend` and `forgetOldest` change both together,
 * while `isSpent` changes neither.
 */
#include "server/requests/Allowance.h"

#include "foundation/time/Clock.h"

#include <algorithm>

namespace server {

Allowance::Spending Allowance::current(Known known, long long now) const
{
    if (known == spending.end())
        return {.since = now};
    const Spending& before = known->second;
    const long long refilled = std::max(now - before.since, 0LL) / refillMs;
    if (refilled >= before.spent)
        return {.since = now};
    // Advances `since` by whole refills only, to keep the started one: with a refill of 1000 ms, 3
    // spent at 0 become 1 spent as of 2000 at time 2500.
    return {.spent = before.spent - refilled, .since = before.since + refilled * refillMs};
}

bool Allowance::isSpent(Spender spender) const
{
    return current(spending.find(spender), libp::monotonic_now()).spent >= burst;
}

bool Allowance::spend(Spender spender)
{
    const long long now = libp::monotonic_now();
    auto known = spending.find(spender);
    Spending updated = current(known, now);
    // Returns before anything is stored, so refused tries neither delay the refill nor renew the
    // spender's place.
    if (updated.spent >= burst)
        return false;
    ++updated.spent;

    if (known == spending.end()) {
        byLastSpent.push_back(spender);
        updated.place = std::prev(byLastSpent.end());
        known = spending.emplace(spender, updated).first;
    } else {
        // Moves the node without invalidating its iterator, so the stored place stays good.
        byLastSpent.splice(byLastSpent.end(), byLastSpent, known->second.place);
        updated.place = known->second.place;
        known->second = updated;
    }
    forgetOldest(now);
    return true;
}

/// A spender who is whole again, or one too many, goes. Each was put in once, so this costs each call the
/// same on average.
void Allowance::forgetOldest(long long now)
{
    while (!byLastSpent.empty()) {
        const auto oldest = spending.find(byLastSpent.front());
        if (spending.size() <= capacity && current(oldest, now).spent > 0)
            return;
        spending.erase(oldest);
        byLastSpent.pop_front();
    }
}

} // namespace server
