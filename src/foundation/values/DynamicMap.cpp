#include "foundation/values/DynamicMap.h"

#include "foundation/error.h"
#include "foundation/text/make_str.h"

#include <stdexcept>

namespace libp {

template <typename Key>
DynamicMap<Key>::DynamicMap() = default;

template <typename Key>
DynamicMap<Key>::DynamicMap(const DynamicMap& other) = default;

template <typename Key>
DynamicMap<Key>::DynamicMap(DynamicMap&& other) noexcept = default;

template <typename Key>
DynamicMap<Key>::~DynamicMap() = default;

template <typename Key>
DynamicMap<Key>& DynamicMap<Key>::operator=(DynamicMap other) noexcept
{
    entries.swap(other.entries);
    return *this;
}

template <typename Key>
void DynamicMap<Key>::copy(const DynamicMap& other)
{
    *this = other;
}

template <typename Key>
void DynamicMap<Key>::move(DynamicMap& other)
{
    *this = std::move(other);
}

template <typename Key>
void DynamicMap<Key>::insert(KeyView key, Dynamic&& value)
{
    if (!entries.try_emplace(Key(key), std::move(value)).second)
        throw error("DynamicMap::insert() Key already exists!");
}

template <typename Key>
void DynamicMap<Key>::insert_override(KeyView key, Dynamic value)
{
    entries.insert_or_assign(Key(key), std::move(value));
}

template <typename Key>
void DynamicMap<Key>::clear()
{
    entries.clear();
}

template <typename Key>
bool DynamicMap<Key>::contains(KeyView key) const
{
    return entries.contains(key);
}

template <typename Key>
auto DynamicMap<Key>::find(KeyView key) -> iterator
{
    return entries.find(key);
}

template <typename Key>
auto DynamicMap<Key>::find(KeyView key) const -> const_iterator
{
    return entries.find(key);
}

template <typename Key>
const Dynamic& DynamicMap<Key>::get(KeyView key) const
{
    const auto entry = find(key);
    if (entry == end())
        throw std::out_of_range(make_str("DynamicMap::get() no such key. - %0", key));
    return entry->second;
}

template class DynamicMap<std::string>;
template class DynamicMap<long long>;

} // namespace libp
