/*
 * Treats one 64-bit integer stored elsewhere as a pair of ints. Writes go through create, which
 * rebuilds the whole number, so setting one element first reads the other.
 */
#pragma once

#include "foundation/error.h"
#include "foundation/views/BaseRef.h"

#include <array>

namespace libp {

/// Two `int`s packed into a `long long`: element 0 in the low half, element 1 in the high half.
template <typename T, bool readonly>
class IntTupleRef : public BaseRef<long long, readonly> {
    static_assert(std::is_same_v<T, int>);

public:
    using BaseRef<long long, readonly>::BaseRef;

    static constexpr int length() { return 2; }

    static constexpr long long create(T first, T second)
    {
        // The unsigned cast stops a negative first element from spreading its sign over the high
        // half: create(-1, 2) gives 0x2FFFFFFFF.
        return static_cast<long long>(second) << ElementBits | static_cast<unsigned>(first);
    }

    T get(int i) const
    {
        checkIndex(i);
        // The cast keeps the low 32 bits: from 0x2FFFFFFFF, index 0 gives -1 and index 1 gives 2.
        return static_cast<T>(*this->storage >> (i * ElementBits));
    }

    void set(int i, T value) const requires(!readonly)
    {
        // Without this check, an index of 2 would silently write both elements back unchanged.
        checkIndex(i);
        init(i == 0 ? value : get(0), i == 1 ? value : get(1));
    }

    void init(T first, T second) const requires(!readonly) { *this->storage = create(first, second); }

    template <std::size_t N>
    void init(const std::array<T, N>& elements) const requires(!readonly && N == 2)
    {
        init(elements[0], elements[1]);
    }

    auto cast_mutable() const { return IntTupleRef<T, false>(this->writable_storage()); }
    auto cast_immutable() const { return IntTupleRef<T, true>(*this->storage); }

private:
    static constexpr int ElementBits = 32;

    static void checkIndex(int i)
    {
        if (i < 0 || i >= length())
            throw error("IntTupleRef(): at");
    }
};

} // namespace libp
