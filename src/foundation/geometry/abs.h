/*
 * Returns the magnitude in the argument's type; never pass int's lowest value.
 */
#pragma once

namespace libp {

template <typename Number>
constexpr Number abs(Number value)
{
    return value < 0 ? -value : value;
}

} // namespace libp
