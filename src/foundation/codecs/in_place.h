#pragma once

#include "foundation/buffers/shared_buf.h"
#include "foundation/error.h"

// What the codecs that write into a `shared_buf` have in common.
namespace libp::internal {

/// Refuses a count of zero, and one that no buffer could hold, naming the function and its parameter. A
/// negative count passes: the codec then writes nothing, and fails where writing nothing is a failure.
inline void check_count(const char* function, const char* parameter, int count)
{
    if (count == 0)
        throw error(make_str("libp::%0() %1 is zero.", function, parameter));
    if (count >= shared_buf::MaxCapacity)
        throw error(make_str("libp::%0() %1 is out of range.", function, parameter));
}

inline void check_source(const char* function, const void* src)
{
    if (!src)
        throw error(make_str("libp::%0() src is null.", function));
}

/// Lets `write` fill the room reserved at the cursor and advances over the count it returns, which must be
/// positive.
template <typename Write>
int write_in_place(const char* function, shared_buf& out, const Write& write)
{
    const int written = write(out.current());
    if (written <= 0)
        throw error(make_str("libp::%0() failed.", function));
    return out.print_finalize(written);
}

} // namespace libp::internal
