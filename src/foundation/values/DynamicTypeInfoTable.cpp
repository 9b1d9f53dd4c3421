/*
 * Keeps one record per type in a map behind a single mutex. The returned references outlive the
 * lock because an unordered_map does not move its elements when it grows, and nothing here erases
 * or changes one.
 */
#include "foundation/values/DynamicTypeInfoTable.h"

#include "foundation/error.h"
#include "foundation/text/make_str.h"

#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace libp {

struct DynamicTypeInfoTable::Records {
    std::mutex mutex;
    std::unordered_map<std::type_index, DynamicTypeInfo> byType;
};

DynamicTypeInfoTable::Records& DynamicTypeInfoTable::records()
{
    static auto* const all = new Records;
    return *all;
}

const DynamicTypeInfo& DynamicTypeInfoTable::get(const std::type_info* type) const
{
    const std::lock_guard lock(records().mutex);
    return records().byType.at(*type);
}

const DynamicTypeInfo& DynamicTypeInfoTable::registered(const std::type_info* type) const
{
    try {
        return get(type);
    } catch (const std::out_of_range&) {
        throw error(make_str("type is not registered. - %0", type->name()));
    }
}

const DynamicTypeInfo& DynamicTypeInfoTable::add(const DynamicTypeInfo& info)
{
    const std::lock_guard lock(records().mutex);
    // try_emplace keeps a record that is already there, so adding a type again returns the same
    // address as before.
    return records().byType.try_emplace(*info.type, info).first->second;
}

} // namespace libp
