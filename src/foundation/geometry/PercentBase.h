#pragma once

#include "foundation/numbers/rounding.h"

#include <algorithm>
#include <compare>
#include <concepts>
#include <limits>

namespace libp {

/// A fraction held as an integer over the fixed denominator `N`.
template <std::integral Value, std::floating_point Ratio, Value N>
class PercentBase {
public:
    constexpr PercentBase() = default;

    /// An integer is the numerator itself: 250 of 1000 is a quarter.
    constexpr PercentBase(Value numerator) : numerator(numerator) {}

    /// A floating-point number is the fraction: 0.25 is a quarter. A float beyond the numerator's range is
    /// held at its nearest end.
    PercentBase(float fraction) : numerator(static_cast<Value>(fround(fraction * N))) {}
    PercentBase(double fraction)
        : numerator(static_cast<Value>(std::clamp<long long>(
              lfround(fraction * N), std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max())))
    {
    }

    static constexpr Value devider() { return N; }
    constexpr Value value() const { return numerator; }
    constexpr Ratio ratio() const { return static_cast<Ratio>(numerator) / N; }

    constexpr PercentBase operator+(PercentBase other) const { return numerator + other.numerator; }
    constexpr PercentBase operator-(PercentBase other) const { return numerator - other.numerator; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of a defaulted <=> for a pointer
    constexpr auto operator<=>(const PercentBase&) const = default;

private:
    Value numerator = 0;
};

} // namespace libp
