#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

namespace server {

/// A budget for each spender, such as an address, a connection or an account: `burst` at once, then one more
/// every `refillMs`, up to `burst` again. Goes by `libp::monotonic_now()`. Each call costs the same however
/// many spenders there are, and at most `capacity` are remembered: past that the one that spent least lately
/// is forgotten, and starts again with a whole budget.
class Allowance {
public:
    using Spender = long long;

    Allowance(int burst, long long refillMs, std::size_t capacity = 1 << 16)
        : burst(burst), refillMs(refillMs), capacity(capacity)
    {
    }

    bool isSpent(Spender spender) const;
    /// False, and spends nothing, if the budget is spent.
    bool spend(Spender spender);
    std::size_t remembered() const { return spending.size(); }

private:
    /// How much the spender has spent, as of `since`.
    struct Spending {
        long long spent = 0;
        long long since = 0;
        /// Its place among those who spent, which is kept in the order of their latest spending.
        std::list<Spender>::iterator place;
    };

    using Known = std::unordered_map<Spender, Spending>::const_iterator;

    /// What the spender found has spent as of `now`; nothing for one not found.
    Spending current(Known known, long long now) const;
    void forgetOldest(long long now);

    const int burst;
    const long long refillMs;
    const std::size_t capacity;
    std::unordered_map<Spender, Spending> spending;
    /// The spender who spent least lately first.
    std::list<Spender> byLastSpent;
};

} // namespace server
