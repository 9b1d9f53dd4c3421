#include "foundation/codecs/lz4.h"

#include "foundation/codecs/in_place.h"

#include <lz4.h>

#include <algorithm>

namespace libp {
namespace {

/// Reserved for any block, however small its input.
constexpr int LeastRoom = 4096;
/// One byte of a block lengthens a match by at most this much.
constexpr long long MaxExpansion = 255;

} // namespace

int lz4_compress(const void* src, shared_buf& out, int size)
{
    internal::check_source(__func__, src);
    internal::check_count(__func__, "size", size);
    // The room is at least the bound of an incompressible input, which would not fit into `size` bytes:
    // noise, or text that is mostly binary text, of a size just below a power of two.
    out.ensure_extend(std::max({size, LZ4_compressBound(size), LeastRoom}));
    return internal::write_in_place(__func__, out, [&](char* dst) {
        return LZ4_compress_default(static_cast<const char*>(src), dst, size, out.capacity() - out.cursor());
    });
}

int lz4_decompress(const char* src, shared_buf& out, int input_size, int output_size)
{
    if (!src)
        throw error("libp::lz4_decompress() input is null.");
    internal::check_count(__func__, "input_size", input_size);
    internal::check_count(__func__, "output_size", output_size);
    // No block has a negative size, nor holds a negative count of bytes.
    if (input_size < 0 || output_size < 0)
        throw error("libp::lz4_decompress() failed.");
    if (output_size > input_size * MaxExpansion)
        throw error("libp::lz4_decompress() output_size is out of range.");
    out.ensure_extend(output_size);
    return internal::write_in_place(
        __func__, out, [&](char* dst) { return LZ4_decompress_safe(src, dst, input_size, output_size); });
}

} // namespace libp
