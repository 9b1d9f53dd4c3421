#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace libp {

/// How a `Dynamic` copies, moves and destroys the values of one kind.
struct DynamicTypeInfo {
    static constexpr std::size_t SlotSize = 8;

    const std::type_info* type;
    /// The value lives in the slot itself; otherwise the slot points to it and the hooks manage it.
    bool direct;
    int size;
    void* (*copy_new)(const void* value);
    void* (*move_new)(void* value);
    void (*delete_value)(void* value);

    void direct_copy(const void* src, void* dst) const { std::memcpy(dst, src, SlotSize); }
};

/// The record of kind T. Its address identifies the kind.
template <typename T>
inline constexpr DynamicTypeInfo dynamic_type_info{
    .type = &typeid(T),
    .direct = std::is_trivially_copyable_v<T> && sizeof(T) <= DynamicTypeInfo::SlotSize,
    .size = sizeof(T),
    .copy_new = [](const void* value) -> void* { return new T(*static_cast<const T*>(value)); },
    .move_new = [](void* value) -> void* { return new T(std::move(*static_cast<T*>(value))); },
    .delete_value = [](void* value) { delete static_cast<T*>(value); },
};

} // namespace libp
