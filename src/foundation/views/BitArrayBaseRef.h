/*
 * Reads and writes single bits of an integer stored elsewhere, using a one-bit mask after an index
 * check that throws.
 */
#pragma once

#include "foundation/error.h"
#include "foundation/views/BaseRef.h"

#include <limits>

namespace libp {

/// The bits of an `int` or a `long long` as flags; bit 0 is the least significant.
template <typename T, bool readonly>
class BitArrayBaseRef : public BaseRef<T, readonly> {
public:
    using BaseRef<T, readonly>::BaseRef;

    // Counting the digits of the unsigned type includes the sign bit: a 32-bit int gives 32 flags,
    // not 31.
    int length() const { return std::numeric_limits<Bits>::digits; }
    bool checkBoundary(int i) const { return i >= 0 && i < length(); }

    bool get(int i) const
    {
        if (!checkBoundary(i))
            throw error("BitArrayBaseRef::get()");
        return (*this->storage & mask(i)) != 0;
    }

    void set(int i, bool value = true) const requires(!readonly)
    {
        if (!checkBoundary(i))
            throw error("BitArrayBaseRef::set()");
        *this->storage = value ? *this->storage | mask(i) : *this->storage & ~mask(i);
    }

    // Hides the base's function of the same name and returns a pointer where that one returns a
    // reference.
    auto* get_rawdata() const { return this->storage; }
    auto cast_mutable() const { return BitArrayBaseRef<T, false>(this->writable_storage()); }
    auto cast_immutable() const { return BitArrayBaseRef<T, true>(*this->storage); }

private:
    using Bits = std::make_unsigned_t<T>;

    // Shifting the unsigned type lets the mask reach the sign bit.
    static T mask(int i) { return static_cast<T>(Bits{1} << i); }
};

} // namespace libp
