/*
 * Packs number text into half bytes and unpacks it again. Codes 0 to 14 are symbols, and 15 marks
 * a high half that holds none. The plain functions work on raw memory and signal failure with 0;
 * the libp wrappers check their arguments, reserve the measured room and let write_in_place turn
 * that 0 into an error.
 */
#include "foundation/codecs/numtext.h"

#include "foundation/codecs/in_place.h"

namespace {

/// A symbol's code is its position.
constexpr std::string_view Symbols = "0123456789.E+-#";
/// Completes the last byte of a text of odd length.
constexpr std::size_t Filler = 15;
constexpr int CodeBits = 4;

std::size_t codeOf(char symbol)
{
    return Symbols.find(symbol == 'e' ? 'E' : symbol);
}

char symbolOf(std::size_t code)
{
    // Only a low half can arrive here as Filler, because numtext_decode skips such a high half.
    return code == Filler ? '\0' : Symbols[code];
}

} // namespace

int numtext_encode_measure(int n)
{
    return (n + 1) / 2;
}

int numtext_decode_measure(int n)
{
    // An upper bound: a text of odd length decodes to one character less.
    return 2 * n;
}

int numtext_encode(const char* src, char* dst, int n)
{
    if (!src || !dst)
        return 0;
    int written = 0;
    for (int i = 0; i < n; i += 2) {
        // "12e" becomes the bytes 0x21 and 0xFB: 1 and 2, then 11 for "E" below the filler.
        const std::size_t low = codeOf(src[i]);
        const std::size_t high = i + 1 < n ? codeOf(src[i + 1]) : Filler;
        // Bytes of earlier pairs are already in dst by then.
        if (low == Symbols.npos || high == Symbols.npos)
            return 0;
        dst[written++] = static_cast<char>(high << CodeBits | low);
    }
    return written;
}

int numtext_decode(const char* src, char* dst, int n)
{
    if (!src || !dst)
        return 0;
    int written = 0;
    for (int i = 0; i < n; ++i) {
        // Without the cast, a negative char would widen to a huge number and spoil the high half.
        const std::size_t byte = static_cast<unsigned char>(src[i]);
        dst[written++] = symbolOf(byte % (1 << CodeBits));
        if (const std::size_t high = byte >> CodeBits; high != Filler)
            dst[written++] = symbolOf(high);
    }
    return written;
}

namespace libp {

int numtext_enc(const char* src, shared_buf& out, int size)
{
    internal::check_source(__func__, src);
    internal::check_count(__func__, "size", size);
    out.ensure_extend(numtext_encode_measure(size));
    return internal::write_in_place(__func__, out, [&](char* dst) { return numtext_encode(src, dst, size); });
}

int numtext_dec(const char* src, shared_buf& out, int size)
{
    internal::check_source(__func__, src);
    internal::check_count(__func__, "size", size);
    out.ensure_extend(numtext_decode_measure(size));
    return internal::write_in_place(__func__, out, [&](char* dst) { return numtext_decode(src, dst, size); });
}

} // namespace libp
