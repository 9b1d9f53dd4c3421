#pragma once

#include "foundation/values/DynamicTypeInfo.h"

#include <atomic>

namespace libp {

/// The records of all kinds that have been stored in a `Dynamic` so far. Safe on any thread, and never
/// destroyed, so that values may be used until the process is gone.
class DynamicTypeInfoTable {
public:
    static DynamicTypeInfoTable& instance();

    /// Registers kind T. Only the first call for a kind reaches the table and its lock.
    template <typename T>
    void touch()
    {
        [[maybe_unused]] static const DynamicTypeInfo& registered = add(dynamic_type_info<T>);
    }

    template <typename T>
    static constexpr bool is_directly_copyable()
    {
        return dynamic_type_info<T>.direct;
    }

    /// Throws `std::out_of_range` for a kind that has no record.
    const DynamicTypeInfo& get(const std::type_info* type) const;

    /// The record of kind T, as `get` gives it, but a kind without one throws `error` with the type's name.
    /// Records never change once added, so after the first look-up this is one load, cheap enough for every
    /// read of a value.
    template <typename T>
    const DynamicTypeInfo& record() const
    {
        static std::atomic<const DynamicTypeInfo*> found{nullptr};
        const DynamicTypeInfo* info = found.load(std::memory_order_acquire);
        if (!info) {
            info = &registered(&typeid(T));
            found.store(info, std::memory_order_release);
        }
        return *info;
    }

private:
    struct Records;

    constexpr DynamicTypeInfoTable() = default;

    static Records& records();
    const DynamicTypeInfo& registered(const std::type_info* type) const;
    const DynamicTypeInfo& add(const DynamicTypeInfo& info);
};

inline DynamicTypeInfoTable& DynamicTypeInfoTable::instance()
{
    static DynamicTypeInfoTable table;
    return table;
}

} // namespace libp
