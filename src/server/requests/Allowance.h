#pragma once

#include <cstdint>
#include <unordered_map>

namespace server {

/// A budget for each address: `burst` at once, then one more every `refillMs`, up to `burst` again. Goes by
/// `libp::monotonic_now()`.
class Allowance {
public:
    Allowance(int burst, long long refillMs) : burst(burst), refillMs(refillMs) {}

    bool isSpent(std::uint32_t address) const;
    /// False, and spends nothing, if the budget is spent.
    bool spend(std::uint32_t address);

private:
    /// How much the address has spent, as of `since`.
    struct Spending {
        long long spent = 0;
        long long since = 0;
    };

    Spending current(std::uint32_t address, long long now) const;
    void forgetRefilled(long long now);

    const int burst;
    const long long refillMs;
    std::unordered_map<std::uint32_t, Spending> spending;
};

} // namespace server
