/*
 * Copies integers to and from wire bytes with memcpy, so `bytes` needs no alignment, only room for
 * sizeof(Integer) bytes.
 */
#pragma once

#include <bit>
#include <cstring>

namespace libp {

static_assert(std::endian::native == std::endian::little, "these need to swap bytes on this machine");

template <typename Integer>
Integer load_little_endian(const char* bytes)
{
    Integer value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <typename Integer>
void store_little_endian(char* bytes, Integer value)
{
    std::memcpy(bytes, &value, sizeof value);
}

} // namespace libp
