/*
 * Converts between bytes and base64 in the standard and the URL alphabet, with one encoder and one
 * decoder that pass bits through an accumulator. The plain functions write to memory that the
 * caller has made large enough; the `libp` ones check their input, reserve room in a buffer by the
 * measuring functions and append at its cursor. Encoding writes no "=", and decoding takes text
 * with or without it.
 */
#include "foundation/codecs/base64.h"

#include "foundation/codecs/in_place.h"

#include <array>

namespace {

constexpr int GroupBytes = 3;
constexpr int GroupCharacters = 4;
constexpr int ByteBits = 8;
constexpr int CharacterBits = 6;

struct Alphabet {
    constexpr explicit Alphabet(std::string_view letters) : characters(letters)
    {
        // Builds the reverse table. Characters outside the alphabet keep the value 0, the same as
        // "A".
        for (std::size_t i = 0; i < letters.size(); ++i)
            values[static_cast<unsigned char>(letters[i])] = static_cast<unsigned char>(i);
    }

    // The remainder keeps the lowest six bits and drops those already written.
    char characterOf(unsigned bits) const { return characters[bits % (1 << CharacterBits)]; }
    unsigned valueOf(char character) const { return values[static_cast<unsigned char>(character)]; }

    std::string_view characters;
    std::array<unsigned char, 256> values{};
};

constexpr Alphabet Standard("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
constexpr Alphabet Url("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");

int encode(const Alphabet& alphabet, const void* src, char* dst, int n)
{
    if (!src || !dst)
        return 0;
    int written = 0;
    unsigned bits = 0;
    int pending = 0;
    for (int i = 0; i < n; ++i) {
        // Older bits may fall off the top, since at most four are still pending here. The byte
        // 0x4D yields 010011, which is "T", and leaves 01 pending.
        bits = bits << ByteBits | static_cast<const unsigned char*>(src)[i];
        pending += ByteBits;
        while (pending >= CharacterBits) {
            pending -= CharacterBits;
            dst[written++] = alphabet.characterOf(bits >> pending);
        }
    }
    // The two or four bits left over are filled up with zeros: 01 becomes 010000, so the single
    // byte 0x4D ends as "TQ".
    if (pending > 0)
        dst[written++] = alphabet.characterOf(bits << (CharacterBits - pending));
    return written;
}

// Needs `n` of at least 1. Two leftover characters hold one byte and three hold two; a single one
// holds none. Without leftovers there are at least four characters, so both looks at the end stay
// inside: "TQ==" gives 3 - 1 - 1 = 1.
int decodedSize(const char* src, int n)
{
    const int whole = n / GroupCharacters * GroupBytes;
    if (const int rest = n % GroupCharacters; rest > 0)
        return whole + rest - 1;
    return whole - (src[n - 1] == '=' ? 1 : 0) - (src[n - 2] == '=' ? 1 : 0);
}

int decode(const Alphabet& alphabet, const char* src, char* dst, int n)
{
    if (!src || !dst || n < 1)
        return 0;
    const int size = decodedSize(src, n);
    unsigned bits = 0;
    int pending = 0;
    // Counts bytes written, not characters read, so it stops before the padding. For "TQ" it takes
    // 12 bits, writes the upper eight as 0x4D and drops the rest.
    for (int written = 0; written < size; ++src) {
        bits = bits << CharacterBits | alphabet.valueOf(*src);
        pending += CharacterBits;
        if (pending >= ByteBits) {
            pending -= ByteBits;
            dst[written++] = static_cast<char>(bits >> pending);
        }
    }
    return size;
}

} // namespace

int base64_encode_measure(int n)
{
    // Rounds up to whole groups, so it can exceed what is written: one byte measures 4 but encodes
    // to 2 characters.
    return (n + GroupBytes - 1) / GroupBytes * GroupCharacters;
}

int base64_decode_measure(int n)
{
    // An upper bound too: "TQ==" measures 3 but decodes to one byte.
    return (n + GroupCharacters - 1) / GroupCharacters * GroupBytes;
}

int base64_encode_std(const void* src, char* dst, int n)
{
    return encode(Standard, src, dst, n);
}

int base64_encode_url(const void* src, char* dst, int n)
{
    return encode(Url, src, dst, n);
}

int base64_decode_std(const char* src, char* dst, int n)
{
    return decode(Standard, src, dst, n);
}

int base64_decode_url(const char* src, char* dst, int n)
{
    return decode(Url, src, dst, n);
}

namespace libp {

int base64_encode(const void* src, shared_buf& out, int length, bool url)
{
    internal::check_source(__func__, src);
    internal::check_count(__func__, "length", length);
    out.ensure_extend(base64_encode_measure(length));
    // `current()` is fetched after the reservation, which may have moved the block. The cursor
    // advances by the count written, not the measured one.
    return out.print_finalize((url ? base64_encode_url : base64_encode_std)(src, out.current(), length));
}

int base64_decode(const char* src, shared_buf& out, int length, bool url)
{
    internal::check_source(__func__, src);
    internal::check_count(__func__, "length", length);
    out.ensure_extend(base64_decode_measure(length));
    return out.print_finalize((url ? base64_decode_url : base64_decode_std)(src, out.current(), length));
}

} // namespace libp
