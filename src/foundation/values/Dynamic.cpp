#include "foundation/values/Dynamic.h"

namespace libp {

void Dynamic::throwBadCast()
{
    throw std::bad_cast();
}

void Dynamic::copy(const Dynamic& other)
{
    if (other.empty())
        return;
    if (other.kind->direct)
        other.kind->direct_copy(&other.slot, &slot);
    else
        slot.pointer = other.kind->copy_new(other.slot.pointer);
    kind = other.kind;
}

} // namespace libp
