#include "foundation/codecs/lz4.h"

#include "foundation/codecs/in_place.h"

#include <lz4.h>

namespace libp {
namespace {

/// One byte of a block lengthens a match by at most this much.
constexpr long long MaxExpansion = 255;

} // namespace

int lz4_compress(const void* src, shared_buf& out, int size)
{
    internal::check_source(__func__, src);
    internal::check_count(__func__, "size", size);
    const int room = LZ4_compressBound(size);
    return internal::write_in_place(__func__, out, room, [&](char* dst) {
        return LZ4_compress_default(static_cast<const char*>(src), dst, size, room);
    });
}

int lz4_decompress(const char* src, shared_buf& out, int input_size, int output_size)
{
    if (!src)
        throw error("libp::lz4_decompress() input is null.");
    internal::check_count(__func__, "input_size", input_size);
    internal::check_count(__func__, "output_size", output_size);
    if (output_size > input_size * MaxExpansion)
        throw error("libp::lz4_decompress() output_size is out of range.");
    return internal::write_in_place(__func__, out, output_size, [&](char* dst) {
        return LZ4_decompress_safe(src, dst, input_size, output_size);
    });
}

} // namespace libp
