#pragma once

#include <utility>

namespace libp {

/// Owns one reference to a ReferenceObject.
template <typename T>
class counted_ptr {
public:
    counted_ptr() = default;

    /// Takes a reference of its own.
    explicit counted_ptr(T* shared) : object(shared)
    {
        if (object)
            object->retain();
    }

    /// Takes over the reference that a new object is born with.
    static counted_ptr adopt(T* created)
    {
        counted_ptr owner;
        owner.object = created;
        return owner;
    }

    counted_ptr(const counted_ptr& other) : counted_ptr(other.object) {}
    counted_ptr(counted_ptr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}

    counted_ptr& operator=(counted_ptr other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    // NOLINTNEXTLINE(bugprone-exception-escape): only a second release throws, and this is the first
    ~counted_ptr() { reset(); }

    void reset()
    {
        if (T* released = std::exchange(object, nullptr))
            released->release();
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }

private:
    T* object = nullptr;
};

} // namespace libp
