#pragma once

#include <atomic>
#include <concepts>
#include <utility>

namespace engine {

/// An object that lives as long as a Ref, a parent or the release pool holds it. Engine thread only.
class RefCounted {
public:
    RefCounted() { ++living; }
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() { --living; }

    int getReferenceCount() const { return references; }
    /// How many objects exist, of every kind together: what a leak makes grow.
    static int countLiving() { return living; }

private:
    template <class T>
    friend class Ref;

    void retain() { ++references; }
    void release();

    int references = 1; ///< The first belongs to the maker, so a constructor may hand out `this`.
    static inline std::atomic<int> living = 0;
};

/// An owning handle. It converts from and to a plain pointer, which only looks.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* shared) : object(shared)
    {
        if (object)
            object->RefCounted::retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get())
    {
    }
    ~Ref()
    {
        if (object)
            object->RefCounted::release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }

    /// Takes over the first reference of a new object.
    static Ref adopt(T* fresh)
    {
        Ref handle;
        handle.object = fresh;
        return handle;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace engine
