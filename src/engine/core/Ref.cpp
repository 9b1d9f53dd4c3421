#include "engine/core/Ref.h"

namespace engine {

void RefCounted::release()
{
    if (references > 1) {
        --references;
        return;
    }
    // The count stays at one, so that a handle taken during destruction doesn't destroy the object again.
    delete this;
}

} // namespace engine
