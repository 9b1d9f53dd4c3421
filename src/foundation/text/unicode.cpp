#include "foundation/text/unicode.h"

#include <array>

namespace {

constexpr unicode_result Refused{.status = unicode_result::Invalid};

constexpr int LongestSequence = 3;
constexpr unsigned ContinuationMark = 0x80;
constexpr unsigned ContinuationMask = 0x3F;
constexpr int ContinuationBits = 6;

/// The fixed high bits of a sequence's first byte, by the sequence's length.
constexpr std::array<unsigned, LongestSequence + 1> LeadMarks{0, 0x00, 0xC0, 0xE0};

bool isContinuation(unsigned char byte)
{
    return (byte & ~ContinuationMask) == ContinuationMark;
}

/// Returns the bytes used, or 0 for a broken sequence.
int decode(const char* bytes, unsigned short& unit)
{
    const auto lead = static_cast<unsigned char>(*bytes);
    if (isContinuation(lead))
        return 0;
    const int length = lead >= LeadMarks[3] ? 3 : lead >= LeadMarks[2] ? 2 : 1;
    unsigned code = lead - LeadMarks[length];
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(bytes[i]))
            return 0;
        code = code << ContinuationBits | (bytes[i] & ContinuationMask);
    }
    unit = static_cast<unsigned short>(code);
    return length;
}

/// 0 for a surrogate or the non-character 0xFFFF.
int encodedLength(unsigned unit)
{
    if (unit == 0xFFFF || (unit >= 0xD800 && unit <= 0xDFFF))
        return 0;
    return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
}

void encode(unsigned unit, int length, char* bytes)
{
    for (int i = length - 1; i > 0; --i, unit >>= ContinuationBits)
        bytes[i] = static_cast<char>(ContinuationMark | (unit & ContinuationMask));
    bytes[0] = static_cast<char>(LeadMarks[length] | unit);
}

} // namespace

unicode_result unicode_utf8_to_ucs2(const char* src, unsigned short* dst, int count)
{
    if (!src || !dst || count < 1)
        return Refused;
    unicode_result result{.status = unicode_result::OutputFull};
    while (result.status == unicode_result::OutputFull && result.produced < count) {
        unsigned short& unit = dst[result.produced++];
        const int used = decode(src + result.consumed, unit);
        if (used == 0)
            return Refused;
        result.consumed += used;
        if (unit == 0)
            result.status = unicode_result::Complete;
    }
    return result;
}

unicode_result unicode_ucs2_to_utf8(const unsigned short* src, char* dst, int length)
{
    if (!src || !dst || length < 1)
        return Refused;
    unicode_result result{.status = unicode_result::OutputFull};
    do {
        const unsigned short unit = src[result.consumed];
        const int needed = encodedLength(unit);
        if (needed == 0)
            return Refused;
        if (needed > length - result.produced)
            break;
        encode(unit, needed, dst + result.produced);
        ++result.consumed;
        result.produced += needed;
        if (unit == 0)
            result.status = unicode_result::Complete;
    } while (result.status == unicode_result::OutputFull && length - result.produced >= LongestSequence);
    return result;
}
