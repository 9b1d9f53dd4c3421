/*
 * Chains two codecs through a temporary buffer, LZ4 then Base64 when encoding and the reverse when
 * decoding. The count after the mark tells the decompressor how many bytes to expect.
 */
#include "foundation/codecs/binary_text.h"

#include "foundation/codecs/base64.h"
#include "foundation/codecs/lz4.h"
#include "foundation/error.h"
#include "foundation/text/findtext.h"
#include "foundation/text/parse.h"

namespace libp {
namespace {

constexpr const char* CountMark = "#";
constexpr bool UrlAlphabet = false;

} // namespace

int binary_encode(const void* src, shared_buf& out, int size)
{
    const int start = out.cursor();
    // lz4_compress throws on a size of zero, hence the check around this.
    if (size != 0) {
        shared_buf block;
        lz4_compress(src, block, size);
        base64_encode(block.begin(), out, block.length(), UrlAlphabet);
    }
    out.print(CountMark);
    out.print(size);
    return out.cursor() - start;
}

int binary_decode(const char* text, shared_buf& out)
{
    const char* const mark = findtext(text, CountMark);
    if (!mark)
        throw error("libp::binary_decode() count is missing.");
    const int count = parse_i4(mark + 1);
    // Nothing precedes the mark in "#0", and base64_decode would throw on empty input.
    if (mark == text)
        return 0;

    shared_buf block;
    base64_decode(text, block, static_cast<int>(mark - text), UrlAlphabet);
    return lz4_decompress(block.begin(), out, block.length(), count);
}

} // namespace libp
