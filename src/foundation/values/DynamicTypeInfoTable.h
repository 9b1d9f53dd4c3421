#pragma once

#include "foundation/values/DynamicTypeInfo.h"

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

private:
    struct Records;

    constexpr DynamicTypeInfoTable() = default;

    static Records& records();
    const DynamicTypeInfo& add(const DynamicTypeInfo& info);
};

inline DynamicTypeInfoTable& DynamicTypeInfoTable::instance()
{
    static DynamicTypeInfoTable table;
    return table;
}

} // namespace libp
