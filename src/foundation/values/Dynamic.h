#pragma once

#include "foundation/values/DynamicTypeInfoTable.h"

#include <array>
#include <new>
#include <string>

namespace libp {

class DynamicList;
template <typename Key>
class DynamicMap;
template <typename T>
struct Point;
class shared_buf;

template <typename T, typename... Types>
concept OneOf = (std::is_same_v<T, Types> || ...);

/// What a `Dynamic` can hold. `long`, and so `std::int64_t`, is not among them: use `long long`.
template <typename T>
concept DynamicKind =
    OneOf<T, bool, int, long long, float, double, std::array<int, 2>, Point<float>, std::string,
          std::u16string, shared_buf, DynamicList, DynamicMap<std::string>, DynamicMap<long long>>;

/// Nothing, or one value of any `DynamicKind`; all records, requests and settings are trees of these.
///
/// Kinds never convert: an `int` cannot be read as `long long`. Enumerators are held as `int`.
/// Copies are deep, apart from a `shared_buf`, which shares its bytes as always.
class Dynamic {
public:
    Dynamic() = default;
    Dynamic(std::nullptr_t) {}

    /// Copies a const value. Any other is MOVED in, also a plain variable, which is left empty.
    template <typename T>
    requires DynamicKind<std::remove_cvref_t<T>>
    Dynamic(T&& value) // NOLINT(bugprone-forwarding-reference-overload): constrained
    {
        if constexpr (std::is_const_v<std::remove_reference_t<T>>)
            assign_copy(value);
        else
            assign_move(value);
    }

    template <typename E>
    requires std::is_enum_v<E> Dynamic(E value) { assign_enum(value); }

    /// A literal is held as `std::string`.
    template <std::size_t N>
    Dynamic(const char (&text)[N]) : Dynamic(std::string(text))
    {
    }

    Dynamic(const Dynamic& other) { copy(other); }
    Dynamic(Dynamic&& other) noexcept { move(other); }
    ~Dynamic() { release(); }

    Dynamic& operator=(Dynamic other) noexcept
    {
        release();
        move(other);
        return *this;
    }

    bool empty() const { return kind == nullptr; }
    explicit operator bool() const { return !empty(); }

    /// `typeid(void)` when empty.
    const std::type_info* get_type() const { return kind ? kind->type : &typeid(void); }
    /// The type table's record; throws `std::out_of_range` when empty.
    const DynamicTypeInfo& get_info() const { return DynamicTypeInfoTable::instance().get(get_type()); }

    template <typename T>
    bool cast_check() const
    {
        if constexpr (DynamicKind<std::remove_cv_t<T>>)
            return kind == &dynamic_type_info<std::remove_cv_t<T>>;
        else
            return std::is_void_v<T> && empty();
    }

    /// The held value, valid until this one is assigned to or destroyed. Throws `std::bad_cast` unless it is
    /// a T, and `error` if the type table has no record of T.
    template <typename T>
    const T& cast() const
    {
        if (!cast_check<T>())
            throwBadCast();
        if (DynamicTypeInfoTable::instance().record<std::remove_cv_t<T>>().direct)
            return *std::launder(reinterpret_cast<const T*>(slot.bytes));
        return *static_cast<const T*>(slot.pointer);
    }

    template <typename T>
    T& cast()
    {
        return const_cast<T&>(std::as_const(*this).template cast<T>());
    }

    bool cast_check_enum() const { return cast_check<int>(); }

    template <typename E>
    E castenum() const
    {
        return static_cast<E>(cast<int>());
    }

private:
    union Slot {
        void* pointer;
        alignas(DynamicTypeInfo::SlotSize) unsigned char bytes[DynamicTypeInfo::SlotSize];
    };

    [[noreturn]] static void throwBadCast();

    template <typename T, typename Source>
    void assign(Source&& value)
    {
        DynamicTypeInfoTable::instance().touch<T>();
        if constexpr (DynamicTypeInfoTable::is_directly_copyable<T>())
            new (slot.bytes) T(value);
        else
            slot.pointer = new T(std::forward<Source>(value));
        kind = &dynamic_type_info<T>;
    }

    template <typename T>
    void assign_copy(const T& value)
    {
        assign<T>(value);
    }

    template <typename T>
    void assign_move(T& value)
    {
        assign<T>(std::move(value));
    }

    template <typename E>
    void assign_enum(E value)
    {
        assign<int>(static_cast<int>(value));
    }

    void copy(const Dynamic& other);

    void move(Dynamic& other) noexcept
    {
        kind = std::exchange(other.kind, nullptr);
        if (kind)
            kind->direct_copy(&other.slot, &slot);
    }

    void release() noexcept
    {
        if (kind && !kind->direct)
            kind->delete_value(slot.pointer);
    }

    /// Null when empty. Pointing straight at the record keeps the table's lock off every store, cast and
    /// release.
    const DynamicTypeInfo* kind = nullptr;
    Slot slot{};
};

} // namespace libp
