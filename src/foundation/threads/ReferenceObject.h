#pragma once

#include <atomic>
#include <type_traits>

namespace libp {

/// Base of heap objects that are destroyed by their last release(). The count starts at 1. Unless it is
/// `Synchronised`, only one thread at a time may change it.
template <bool Synchronised>
class ReferenceObject {
public:
    ReferenceObject() = default;
    ReferenceObject(const ReferenceObject&) = delete;
    ReferenceObject& operator=(const ReferenceObject&) = delete;
    virtual ~ReferenceObject() = default;

    /// Both return the new count.
    virtual int retain() { return ++count; }
    virtual int release()
    {
        const int remaining = --count;
        if (remaining == 0)
            delete this;
        return remaining;
    }

    int refcounter() const { return count; }

private:
    std::conditional_t<Synchronised, std::atomic<int>, int> count{1};
};

} // namespace libp
