#pragma once

namespace libp::internal {

constexpr unsigned HashSeed = 5381;

constexpr unsigned hash_step(unsigned hash, char character)
{
    return hash * 33 + static_cast<unsigned>(static_cast<signed char>(character));
}

/// The hash of a literal: from position 0 and `HashSeed`, it equals `hashcompute_r` of the same text.
constexpr unsigned hashcompute_c(const char* text, unsigned length, unsigned position, unsigned seed)
{
    return position < length ? hashcompute_c(text, length, position + 1, hash_step(seed, text[position]))
                             : seed;
}

/// The hash of a zero-terminated text.
constexpr unsigned hashcompute_r(const char* text)
{
    unsigned hash = HashSeed;
    for (; *text; ++text)
        hash = hash_step(hash, *text);
    return hash;
}

} // namespace libp::internal
