#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// Keeps new and removed objects alive until the end of the frame, so that a plain pointer to one stays
/// good for the rest of the frame in which it was obtained.
class ReleasePool {
public:
    static void add(Ref<RefCounted> object);

    /// Lets go of everything, also of what destructors add meanwhile. The director calls it.
    static void drain();
};

/// Constructs an object that is destroyed at the end of the frame unless something has taken hold of it.
template <class T, class... Args>
T* make(Args&&... args)
{
    const Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    ReleasePool::add(object);
    return object;
}

} // namespace engine
